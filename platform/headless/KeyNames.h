// Key names of scripts and shells to key and character codes. Escape acts as the system Back key,
// as it does on the desktop.
#pragma once

#include <optional>
#include <string>

namespace headless {

struct KeyCodes {
    unsigned keyCode{0};
    unsigned charCode{0};
};

std::optional<KeyCodes> keyByName(const std::string& name);

} // namespace headless
