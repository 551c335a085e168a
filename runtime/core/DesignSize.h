// The design area: the 1024 x 768 points every stage starts with, the host lays out and a module's
// nominal size defaults to. Shells show it at the screen's full height, centred.
#pragma once

namespace rt {

inline constexpr double kDesignWidth = 1024;
inline constexpr double kDesignHeight = 768;

} // namespace rt
