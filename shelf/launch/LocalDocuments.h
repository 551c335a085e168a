// Where HTML5 games and local documents open from, by platform class, and the Android copy of a
// local document into a folder of the application's own inside the documents folder.
#pragma once

#include "runtime/services/Folders.h"
#include "shelf/model/PlatformClass.h"

#include <optional>
#include <string>
#include <string_view>

namespace shelf {

// The folder of the documents folder that Android copies of local documents go into, so that a copy
// never replaces a user's file of the same name.
inline constexpr const char* DOCUMENT_COPIES_FOLDER = "Kestrova shelf";

// The address of an HTML5 game; none on a desktop, where no game opens.
std::optional<std::string> html5GameUrl(PlatformClass platform, const std::string& path,
                                        const std::string& sdcardpath, rt::Folders& folders);

// "file://" + the native path of "html5games/" + path inside the storage folder (the iOS first-run copy).
std::string storageCopyUrl(const std::string& path, rt::Folders& folders);

// Android: the address a local document opens from. An "sdcard/" path names the expansion folder's
// file; any other path is copied from the application's "html5games" into DOCUMENT_COPIES_FOLDER
// (overwriting the earlier copy). None, with a debug line, when the copy fails.
std::optional<std::string> androidDocumentUrl(const std::string& path, const std::string& sdcardpath,
                                              rt::Folders& folders);

// Whether the PDF viewer opens the URL: ".pdf" anywhere after its first character, exact case.
bool opensInPdfViewer(std::string_view url);

} // namespace shelf
