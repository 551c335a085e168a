// What the box, dot and stem charts draw with: their colours, a text of the tool's fonts, and the
// scale axis along a line with its marks, labels and grid lines.
#pragma once

#include "maths/dispersion/model/Scale.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class Graphics;
class Sprite;
class TextField;
} // namespace rt

namespace dispersion::chart {

constexpr std::uint32_t kAxis = 0x00A7EB;
constexpr std::uint32_t kGrid = 0xDEDEDE;
constexpr double kGridAlpha = 0.5;
constexpr std::uint32_t kInk = 0x000000;
constexpr std::uint32_t kLowerQuartile = 0xED8102;
constexpr std::uint32_t kMedian = 0x40CC45;
constexpr std::uint32_t kUpperQuartile = 0x02B3D9;
constexpr std::uint32_t kMinimum = 0xD43636;
constexpr std::uint32_t kMaximum = 0xBB7AE8;
constexpr std::uint32_t kDot = 0x4C4C4C;
constexpr std::uint32_t kStem = 0xED8218;
constexpr std::uint32_t kLeaf = 0x00B2D8;
constexpr std::uint32_t kRule = 0x353535;
constexpr double kLine = 2;
constexpr double kEndRadius = 7;
constexpr double kDotRadius = 4.5;

// The text setting under the key (font1, font2, font3 name families); empty without one.
std::string langText(const std::string& key);
// A text in the embedded font of that family, sized to it plus 5 points each way, taking no pointer.
std::shared_ptr<rt::TextField> embeddedText(const std::string& text, const std::string& family, double size,
                                            std::uint32_t colour);
// Places the field with its centre at the point.
void centreAt(rt::TextField& field, double x, double y);
// A filled circle without outline.
void disc(rt::Graphics& g, double x, double y, double radius, std::uint32_t colour);

// The axis from x 0 along y, marks downward, labels (font1, 14) with their top 12 below the axis,
// and with grid lines up to gridTop, drawn into the container: grid first, then axis and labels.
void horizontalAxis(rt::Sprite& container, const ScaleAxis& axis, double y, bool grid, double gridTop);
// The axis along x upward from bottom, marks to the left, labels with their right edge 11 left of
// it, and with grid lines rightward to gridRight.
void verticalAxis(rt::Sprite& container, const ScaleAxis& axis, double x, double bottom, bool grid,
                  double gridRight);

} // namespace dispersion::chart
