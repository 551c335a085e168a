/*
 * Turns a key's name into its key and character codes, first from a fixed table and then, for a
 * single ASCII letter or digit, by computing them. Names are case-sensitive, and an unknown one
 * gives nullopt.
 */
#include "platform/headless/KeyNames.h"

#include "runtime/display/MouseEvent.h"

#include <map>

namespace headless {

std::optional<KeyCodes> keyByName(const std::string& name) {
    static const std::map<std::string, KeyCodes> named{
        {"Back", {rt::Keys::BACK, 0}},       {"Escape", {rt::Keys::BACK, 0}},
        {"Enter", {rt::Keys::ENTER, 13}},    {"Tab", {rt::Keys::TAB, 9}},
        {"Space", {rt::Keys::SPACE, ' '}},   {"Backspace", {rt::Keys::BACKSPACE, 8}},
        {"Delete", {rt::Keys::DELETE, 127}}, {"Left", {rt::Keys::LEFT, 0}},
        {"Right", {rt::Keys::RIGHT, 0}},     {"Up", {rt::Keys::UP, 0}},
        {"Down", {rt::Keys::DOWN, 0}},       {"Home", {rt::Keys::HOME, 0}},
        {"End", {rt::Keys::END, 0}},         {"Menu", {rt::Keys::MENU, 0}},
    };
    if (auto it = named.find(name); it != named.end()) return it->second;
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        // Both cases of a letter share the capital's key code and differ in character code: "a"
        // gives 65 and 97, "A" gives 65 and 65.
        if (c >= 'a' && c <= 'z') return KeyCodes{static_cast<unsigned>(c - 'a' + 'A'), c};
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return KeyCodes{c, c};
    }
    return std::nullopt;
}

} // namespace headless
