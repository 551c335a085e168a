// Platform class from the processor architecture and the operating-system name.
#include "shelf/model/PlatformClass.h"

#include <string>

namespace shelf {

namespace {
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
} // namespace

PlatformClass isMobile(std::string_view cpuArchitecture, std::string_view osName) {
    const std::string os = lowered(osName);
    // The name decides first: an ARM Linux desktop must not pass for Android.
    if (os.find("linux") != std::string::npos && os.find("android") == std::string::npos)
        return PlatformClass::Desktop;
    if (cpuArchitecture != "ARM") return PlatformClass::Desktop;
    return os.find("iphone") != std::string::npos ? PlatformClass::iOS : PlatformClass::Android;
}

bool qrButtonVisible(PlatformClass platform, std::string_view useqr) {
    return (platform == PlatformClass::iOS || platform == PlatformClass::Android) && useqr != "false";
}

} // namespace shelf
