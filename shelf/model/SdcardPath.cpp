// Resolution of "sdcard/" paths against the expansion folder.
#include "shelf/model/SdcardPath.h"

namespace shelf {

namespace {
constexpr std::string_view prefix = "sdcard/";
}

bool isSdcardPath(std::string_view address) { return address.starts_with(prefix); }

std::string joinSdcardPath(std::string_view sdcardpath, std::string_view rest) {
    std::string out(sdcardpath);
    // "/data" and "a.png" give "/data/a.png". With an empty folder no slash is added, which keeps
    // a relative path from turning into an absolute one.
    if (!sdcardpath.empty() && !sdcardpath.ends_with('/') && !rest.starts_with('/')) out += '/';
    out += rest;
    return out;
}

std::string resolveSdcardPath(std::string_view address, std::string_view sdcardpath) {
    if (!isSdcardPath(address)) return std::string(address);
    return joinSdcardPath(sdcardpath, address.substr(prefix.size()));
}

std::string moduleParam(std::string_view param, std::string_view sdcardpath) {
    std::size_t at = param.find(prefix);
    if (at == std::string_view::npos) return std::string(param);
    std::string out(param.substr(0, at));
    out += "file://";
    out += joinSdcardPath(sdcardpath, param.substr(at + prefix.size()));
    return out;
}

} // namespace shelf
