// What the part buttons do, as data: by the button's instance name its glow target, its two labels,
// its entry and its kind of glow; the glows and fade-outs themselves; and the 14 labels.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace qzPhysicsSimP0401 {

enum class GlowKind { Standard, Overlay, Fuel, Rods, Pump };

struct PartButton {
    std::string_view name;
    std::string_view glowTarget;
    std::string_view circuitLabel;
    std::string_view partLabel;
    int entry;
    GlowKind glow;
};

// In the order of their entries. water1 is no part button: as one it would show the pressurizer's
// label with the generator's entry, and its glow's offsets would take over its tint's.
inline constexpr std::array<PartButton, 12> PART_BUTTONS{{
    {"part1", "part1", "text_1st", "text_p1", 0, GlowKind::Standard},
    {"rods2", "rods", "text_1st", "text_rod", 1, GlowKind::Rods},
    {"part1a", "w1a", "text_1st", "text_mod", 2, GlowKind::Overlay},
    {"part1c", "p1c", "text_1st", "text_p1c", 3, GlowKind::Fuel},
    {"part1b", "w1b", "text_1st", "text_coolant", 4, GlowKind::Overlay},
    {"part2", "p2", "text_1st", "text_p2", 5, GlowKind::Standard},
    {"part3", "p3", "text_2nd", "text_p3", 6, GlowKind::Standard},
    {"part4", "p4", "text_2nd", "text_p4", 7, GlowKind::Standard},
    {"part5", "p5", "text_2nd", "text_p5", 8, GlowKind::Standard},
    {"part6", "p6", "text_2nd", "text_p6", 9, GlowKind::Standard},
    {"wp1", "wp1", "text_2nd", "text_wp1", 10, GlowKind::Pump},
    {"wp2", "wp2", "text_1st", "text_wp2", 11, GlowKind::Standard},
}};

constexpr const PartButton* partButtonNamed(std::string_view name) {
    for (const auto& b : PART_BUTTONS)
        if (b.name == name) return &b;
    return nullptr;
}

// Hidden at once, in this order, at every hover and on start and reset.
inline constexpr std::array<std::string_view, 14> LABELS{
    "text_wp2", "text_wp1", "text_mod", "text_coolant", "text_rod", "text_p1",  "text_p1c",
    "text_p2",  "text_p3",  "text_p4",  "text_p5",      "text_p6",  "text_1st", "text_2nd"};

inline constexpr unsigned GLOW_COLOR = 0xF8EF9F;
inline constexpr int GLOW_QUALITY = 3;
inline constexpr double GLOW_SECONDS = 0.1;
inline constexpr double FADE_SECONDS = 0.3;
// The tube of the cooling water, lit together with its pump wp1.
inline constexpr std::string_view PUMP_TUBE = "wptube";

struct GlowLook {
    std::optional<double> targetAlpha; // none: the target's alpha stays
    double blur;
    double alpha;
    double strength;
    double offset; // added alike to red, green and blue
};

constexpr GlowLook glowOf(GlowKind kind) {
    switch (kind) {
    case GlowKind::Overlay:
        return {0.4, 10, 0.8, 2, 50};
    case GlowKind::Fuel:
        return {0.8, 10, 0.8, 4, 80};
    case GlowKind::Rods:
        return {std::nullopt, 7, 1, 3, 50};
    case GlowKind::Standard:
    case GlowKind::Pump:
        break;
    }
    return {std::nullopt, 10, 0.8, 2, 50};
}

// The glow of wptube, which the pump kind adds.
inline constexpr GlowLook TUBE_GLOW{std::nullopt, 7, 0.8, 2, 50};

// How the previously lit target dims: the overlays vanish, the pump takes its tube along.
struct FadeOut {
    bool toInvisible;
    bool withTube;
};

constexpr FadeOut fadeOutOf(std::string_view target) {
    if (target == "w1a" || target == "w1b" || target == "p1c") return {true, false};
    return {false, target == "wp1"};
}

} // namespace qzPhysicsSimP0401
