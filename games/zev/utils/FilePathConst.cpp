/*
 * Builds relative paths as plain text: module() adds the extension to the name and passes three
 * components to join().
 */
#include "games/zev/utils/FilePathConst.h"

#include <filesystem>

namespace zev {

std::string FilePathConst::join(std::initializer_list<std::string_view> components) {
    std::string out;
    for (std::string_view component : components) {
        // The test is on the text so far, so empty leading components add no separator.
        if (!out.empty()) out += static_cast<char>(std::filesystem::path::preferred_separator);
        out += component;
    }
    return out;
}

std::string FilePathConst::module(std::string_view area, std::string_view name) {
    return join({FOLDER_ITEM, area, std::string(name) + MODULE_EXTENSION});
}

} // namespace zev
