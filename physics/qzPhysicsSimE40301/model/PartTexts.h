// The entries of the part list in both editions: the frame label of the part clip that each shows.
#pragma once

#include "Edition.h"

#include <array>
#include <string_view>

namespace qzPhysicsSimE40301 {

struct PartText {
    std::string_view data; // the frame label of `part`
    std::string_view english;
    std::string_view chinese;
};

inline constexpr std::array<PartText, 3> PART_TEXTS{{
    {"cage", "rib cage", "肋骨籃"},
    {"skull", "skull", "顱骨"},
    {"bone", "spine", "脊柱"},
}};

constexpr std::string_view labelOf(const PartText& entry, Edition edition) {
    return edition == Edition::Chinese ? entry.chinese : entry.english;
}

} // namespace qzPhysicsSimE40301
