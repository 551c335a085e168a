// A text field as the asset library describes it: plain data that the text system's creator hook
// turns into a field. Position, name and the other placement properties are applied by the library.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right, Justify };

struct TextFieldDef {
    std::string name;
    double width{100};
    double height{20};
    std::string font; // a font asset's name or a family name
    double size{12};
    std::uint32_t color{0x000000};
    bool bold{false};
    bool italic{false};
    TextAlign align{TextAlign::Left};
    bool html{false};
    std::string text; // HTML markup when html is set
    bool input{false};
    bool multiline{false};
    bool wordWrap{false};
    bool selectable{true};
    std::string restrict; // characters allowed in input; empty allows all
    int maxChars{0};      // 0: no limit
    bool operator==(const TextFieldDef&) const = default;
};

} // namespace rt
