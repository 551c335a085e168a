// The eight media with their labels in both editions, their acoustic impedances and colours, and
// what a boundary between two of them does to an ultrasound wave.
#pragma once

#include "Edition.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qzPhysicsSimE40203 {

struct Medium {
    std::string_view english;
    std::string_view chinese; // HTML: the temperatures are set bold in another face
    double impedance;         // in 10^6 kg m^-2 s^-1
    std::uint32_t color;      // 0xRRGGBB
};

// The table in its order; rows 4 and 5 share an impedance, so a medium is known by its label.
inline constexpr std::array<Medium, 8> MEDIUMS{{
    {"Air at 20 \u00B0C", "<font face='Frutiger LT Std 45 Light'><b>20 \u00B0C</b></font> 的空氣", 0.000411,
     0xFFFFFF},
    {"Body fat", "脂肪", 1.38, 0xFFFFCF},
    {"Water", "水", 1.48, 0xCFFFFF},
    {"Internal organs", "內臟", 1.63, 0xFF5F9F},
    {"Blood at 37 \u00B0C", "<font face='Frutiger LT Std 45 Light'><b>37 \u00B0C</b></font> 的血液", 1.66,
     0x800000},
    {"Soft tissue", "軟組織", 1.66, 0xFFCFC7},
    {"Muscle", "肌肉", 1.7, 0xFFCF97},
    {"Bone", "骨骼", 4.7, 0x808080},
}};

constexpr std::string_view labelOf(const Medium& medium, Edition edition) {
    return edition == Edition::Chinese ? medium.chinese : medium.english;
}

// The share of the incident intensity that a boundary from z1 into z2 reflects: (z2 - z1)^2 /
// (z2 + z1)^2. Two impedances of 0 reflect nothing.
double reflectedFraction(double z1, double z2);

// The outgoing arrows of a boundary: both 0.8 of the incident arrow's signed length, the reflected
// one 0 when the impedances are equal, and their shares of the intensity.
struct Outgoing {
    double reflectedLength;
    double transmittedLength;
    double reflected;
    double transmitted;
};
Outgoing outgoingOf(double z1, double z2, double incidentLength);

} // namespace qzPhysicsSimE40203
