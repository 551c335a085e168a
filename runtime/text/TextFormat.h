// Character and paragraph formatting of text fields. Every property is optional: an unset property
// leaves the existing value alone when applied, and getTextFormat leaves unset what differs in a range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

enum class TextFormatAlign { Left, Center, Right, Justify };

struct TextFormat {
    std::optional<std::string> font{}; // family name; a comma list is allowed
    std::optional<double> size{};      // points (1 pt = 1 px)
    std::optional<uint32_t> color{};   // 0xRRGGBB
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    std::optional<TextFormatAlign> align{}; // paragraph property
    std::optional<double> leading{};        // paragraph property: extra pixels after each line
    std::optional<double> letterSpacing{};  // extra pixels after each character

    // Copies every property that `other` sets.
    void merge(const TextFormat& other);
    // The format with every unset property taken from `base`.
    TextFormat resolvedOver(const TextFormat& base) const;
    // Leaves set only the properties equal in both.
    void intersect(const TextFormat& other);
    bool hasParagraphProperties() const { return align.has_value() || leading.has_value(); }
    bool operator==(const TextFormat&) const = default;

    // The format a new field starts with: Noto Sans 12, black, left, no leading or spacing.
    static TextFormat defaults();
};

} // namespace rt
