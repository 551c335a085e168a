#include "shelf/launch/LocalDocuments.h"

#include "runtime/core/Debug.h"
#include "shelf/model/SdcardPath.h"

namespace shelf {

namespace fs = std::filesystem;

namespace {

std::string sdcardUrl(const std::string& path, const std::string& sdcardpath) {
    return "file://" + resolveSdcardPath(path, sdcardpath);
}

} // namespace

std::string storageCopyUrl(const std::string& path, rt::Folders& folders) {
    return "file://" + folders.nativePath(folders.storageFolder() / "html5games" / path);
}

std::optional<std::string> html5GameUrl(PlatformClass platform, const std::string& path,
                                        const std::string& sdcardpath, rt::Folders& folders) {
    switch (platform) {
    case PlatformClass::iOS:
        return storageCopyUrl(path, folders);
    case PlatformClass::Android:
        if (isSdcardPath(path)) return sdcardUrl(path, sdcardpath);
        return "file:///android_asset/html5games/" + path;
    case PlatformClass::Desktop:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> androidDocumentUrl(const std::string& path, const std::string& sdcardpath,
                                              rt::Folders& folders) {
    if (isSdcardPath(path)) return sdcardUrl(path, sdcardpath);
    fs::path name = fs::path(path).filename();
    // A path such as "docs/" has an empty filename, and "a/.." gives ".."; either would aim the
    // copy at a folder instead of a file.
    if (name.empty() || name == "." || name == "..") {
        rt::debug("local document " + rt::quoted(path) + ": no file name to copy it under");
        return std::nullopt;
    }
    // Subfolders are dropped, so "a/x.pdf" and "b/x.pdf" share one copy.
    fs::path copy = folders.documentsFolder() / DOCUMENT_COPIES_FOLDER / name;
    if (!folders.copy(folders.applicationFolder() / "html5games" / path, copy)) {
        rt::debug("local document " + rt::quoted(path) + " cannot be copied; nothing opens");
        return std::nullopt;
    }
    return "file://" + folders.nativePath(copy);
}

// "x.pdf?page=2" matches; a bare ".pdf" does not.
bool opensInPdfViewer(std::string_view url) { return url.find(".pdf", 1) != std::string_view::npos; }

} // namespace shelf
