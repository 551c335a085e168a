// The three vehicles and the names their edition gives them: the vehicle clip (the same in both
// editions) and the siren's sound.
#pragma once

#include <string>

namespace qzPhysicsSimE10404 {

constexpr int AMBULANCE = 1, FIRE_ENGINE = 2, POLICE_CAR = 3;
// The frame a vehicle shows, stopped, while it waits at the start.
constexpr int WAITING_FRAME = 11;

// "qzPhysicsSimE10404", with "_ce" in the Chinese edition.
inline std::string packageOf(bool chinese) {
    return chinese ? "qzPhysicsSimE10404_ce" : "qzPhysicsSimE10404";
}

// Any number but 2 and 3 counts as the ambulance.
inline int vehicleOf(int n) { return n == FIRE_ENGINE || n == POLICE_CAR ? n : AMBULANCE; }

inline std::string vehicleSymbol(int n) {
    switch (vehicleOf(n)) {
    case FIRE_ENGINE:
        return "FireEngine";
    case POLICE_CAR:
        return "PoliceCar";
    default:
        return "AmbulanceCar";
    }
}

inline std::string sirenSound(int n, bool chinese) {
    const char* stem = vehicleOf(n) == FIRE_ENGINE  ? "fire"
                       : vehicleOf(n) == POLICE_CAR ? "police"
                                                    : "ambulance";
    return "qzPhysicsSimE10404_" + std::string(stem) + "_sound" + (chinese ? "_ce" : "");
}

} // namespace qzPhysicsSimE10404
