// Catalogue paths that begin with "sdcard/" name files of the delivered expansion folder.
#pragma once

#include <string>
#include <string_view>

namespace shelf {

bool isSdcardPath(std::string_view address);

// `sdcardpath` joined with a relative path: one "/" goes between them unless one of the two already
// has it at the join. An empty `sdcardpath` leaves the path as it is.
std::string joinSdcardPath(std::string_view sdcardpath, std::string_view rest);

// An "sdcard/" address as a native path inside the expansion folder; any other address unchanged.
std::string resolveSdcardPath(std::string_view address, std::string_view sdcardpath);

// The text a module's `init` receives: the first "sdcard/" anywhere in `param` becomes the expansion
// folder as a file URL ("file://" + the joined path); later occurrences stay.
std::string moduleParam(std::string_view param, std::string_view sdcardpath);

} // namespace shelf
