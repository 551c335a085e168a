// The decay sequence's numbers (speeds, reaches, delays) and the step that each frame of a playing
// decay clip takes. Plain values and functions, shared by both editions.
#pragma once

namespace qzPhysicsBook5Sim2_2 {

// The kinds of decay, as the list's data: they also number the clip and the text frames.
inline constexpr unsigned ALPHA = 1;
inline constexpr unsigned BETA = 2;
inline constexpr unsigned GAMMA = 3;

// Speeds in points per second.
inline constexpr double SLOW_SPEED = 2;
inline constexpr double NORMAL_SPEED = 10;
inline constexpr double UNSTABLE_SPEED = 30;
inline constexpr double FAST_SPEED = 60;

inline constexpr double SETTLED_AMPLITUDE = 1;
inline constexpr double UNSTABLE_AMPLITUDE = 1.5;
inline constexpr double GAMMA_AMPLITUDE = 2.5;

// From the press of the decay button: the gamma clip and equation, and the alpha and beta equation.
inline constexpr double ANI_DELAY_MS = 4000;
inline constexpr double INFO_DELAY_MS = 2000;
// The frame of the gamma clip on which the nucleus settles while the clip plays on.
inline constexpr int GAMMA_SETTLE_FRAME = 21;

inline constexpr int BALL_TOTAL = 42;
inline constexpr int ANI_TOTAL = 3;
// The neutron that becomes a proton in beta decay, by its number.
inline constexpr int BETA_BALL = 28;

// What one frame tick of a playing decay clip does.
struct ClipStep {
    bool ends;    // the clip is on its last frame: it stops watching, goes to frame 1 and hides
    bool settles; // the nucleus settles
};

constexpr ClipStep clipStep(unsigned type, int frame, int totalFrames) {
    const bool last = frame >= totalFrames;
    const bool gamma = type == GAMMA;
    if (!last && !(gamma && frame == GAMMA_SETTLE_FRAME)) return {false, false};
    // The clip that ended is on frame 1 again, so an ended gamma clip does not settle twice.
    const int frameNow = last ? 1 : frame;
    return {last, frameNow == GAMMA_SETTLE_FRAME || !gamma};
}

} // namespace qzPhysicsBook5Sim2_2
