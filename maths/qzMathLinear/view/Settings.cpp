// The settings comparison; see Settings.h.
#include "maths/qzMathLinear/view/Settings.h"

namespace qzMathLinear {

namespace {

template <class T> bool sameAs(const std::any& a, const std::any& b) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so
    // sameValue can try the types in turn.
    const T* x = std::any_cast<T>(&a);
    const T* y = std::any_cast<T>(&b);
    return x && y && *x == *y;
}

bool sameValue(const std::any& a, const std::any& b) {
    // Types must match exactly: an int 1 and a double 1.0 count as different.
    if (a.type() != b.type()) return false;
    return sameAs<bool>(a, b) || sameAs<int>(a, b) || sameAs<double>(a, b);
}

} // namespace

std::optional<std::string> firstDifference(const LinearSettings& current, const LinearSettings& reference) {
    // Only current's keys are walked, so a key found in the reference alone goes unnoticed.
    for (const std::string& key : current.keyList) {
        const auto mine = current.values.find(key);
        const auto theirs = reference.values.find(key);
        if (mine == current.values.end() || theirs == reference.values.end() ||
            !sameValue(mine->second, theirs->second))
            return key;
    }
    return std::nullopt;
}

} // namespace qzMathLinear
