// The list of decay kinds in both editions. The Chinese labels set the Latin letter and its space
// in the face "Symbol", which shows a, b and g as the Greek letters alpha, beta and gamma.
#pragma once

#include "Edition.h"

#include <array>
#include <string_view>

namespace qzPhysicsBook5Sim2_2 {

struct KindText {
    unsigned data; // the kind's number (Decay.h)
    std::string_view english;
    std::string_view chinese; // HTML
};

inline constexpr std::array<KindText, 3> KIND_TEXTS{{
    {1, "Alpha decay", "<font face='Symbol'>a </font>衰變"},
    {2, "Beta decay", "<font face='Symbol'>b </font>衰變"},
    {3, "Gamma emission", "<font face='Symbol'>g </font>發射"},
}};

constexpr std::string_view labelOf(const KindText& kind, Edition edition) {
    return edition == Edition::Chinese ? kind.chinese : kind.english;
}

} // namespace qzPhysicsBook5Sim2_2
