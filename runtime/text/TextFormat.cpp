// Merging, resolving and comparing text formats.
#include "runtime/text/TextFormat.h"

namespace rt {

namespace {
// Combines formats property by property, where unset means "no opinion". Merging lets set values
// overwrite, resolving does so on a copy of a base, and intersecting unsets whatever differs. A
// new property has to be added to both lists, or it is silently skipped.
template <class T> void take(std::optional<T>& to, const std::optional<T>& from) {
    if (from) to = from;
}
// Set against unset counts as different and clears the property.
template <class T> void keepEqual(std::optional<T>& to, const std::optional<T>& other) {
    if (to != other) to.reset();
}
} // namespace

void TextFormat::merge(const TextFormat& o) {
    take(font, o.font);
    take(size, o.size);
    take(color, o.color);
    take(bold, o.bold);
    take(italic, o.italic);
    take(underline, o.underline);
    take(align, o.align);
    take(leading, o.leading);
    take(letterSpacing, o.letterSpacing);
}

TextFormat TextFormat::resolvedOver(const TextFormat& base) const {
    TextFormat r = base;
    r.merge(*this);
    return r;
}

void TextFormat::intersect(const TextFormat& o) {
    keepEqual(font, o.font);
    keepEqual(size, o.size);
    keepEqual(color, o.color);
    keepEqual(bold, o.bold);
    keepEqual(italic, o.italic);
    keepEqual(underline, o.underline);
    keepEqual(align, o.align);
    keepEqual(leading, o.leading);
    keepEqual(letterSpacing, o.letterSpacing);
}

// Sets all nine properties, so a format resolved over this one has no gaps.
TextFormat TextFormat::defaults() {
    TextFormat f;
    f.font = "Noto Sans";
    f.size = 12;
    f.color = 0x000000;
    f.bold = f.italic = f.underline = false;
    f.align = TextFormatAlign::Left;
    f.leading = 0;
    f.letterSpacing = 0;
    return f;
}

} // namespace rt
