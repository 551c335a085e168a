// The names of the three wave arrows in both editions.
#pragma once

#include "Edition.h"

#include <string_view>

namespace qzPhysicsSimE40203 {

enum class Wave { Incident, Reflected, Transmitted };

constexpr std::string_view waveName(Wave wave, Edition edition) {
    const bool zh = edition == Edition::Chinese;
    switch (wave) {
    case Wave::Incident:
        return zh ? "入射波" : "incident wave";
    case Wave::Reflected:
        return zh ? "反射波" : "reflected wave";
    case Wave::Transmitted:
        return zh ? "透射波" : "transmitted wave";
    }
    return {};
}

} // namespace qzPhysicsSimE40203
