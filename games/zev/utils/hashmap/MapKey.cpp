/*
 * Orders map keys by kind first, in the variant's order of text, number, object, and by value or
 * identity within a kind.
 */
#include "games/zev/utils/hashmap/MapKey.h"

#include <cmath>
#include <functional>

namespace zev {

namespace {
std::strong_ordering compareNumbers(double a, double b) {
    bool aNaN = std::isnan(a);
    bool bNaN = std::isnan(b);
    // False sorts before true, so two NaNs are equal and a NaN follows any number; the comparisons
    // below would call it equal to everything.
    if (aNaN || bNaN) return aNaN <=> bNaN;
    if (a < b) return std::strong_ordering::less;
    if (b < a) return std::strong_ordering::greater;
    return std::strong_ordering::equal; // 0 and -0 are one key
}
} // namespace

std::strong_ordering operator<=>(const MapKey& a, const MapKey& b) {
    if (a.m_value.index() != b.m_value.index()) return a.m_value.index() <=> b.m_value.index();
    if (a.isText()) return a.text().compare(b.text()) <=> 0;
    if (a.isNumber()) return compareNumbers(a.number(), b.number());
    const void* x = a.object();
    const void* y = b.object();
    // std::less orders unrelated pointers consistently, which the built-in < does not promise.
    if (std::less<const void*>()(x, y)) return std::strong_ordering::less;
    if (std::less<const void*>()(y, x)) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

} // namespace zev
