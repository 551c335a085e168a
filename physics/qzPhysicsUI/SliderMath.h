// The sliders' arithmetic between knob positions and values, free of any display object so that it
// can be checked on its own. A degenerate travel or range gives the documented fallback, never a
// division by zero.
#pragma once

namespace qzPhysicsUI::slider {

// The knob's length along the track.
constexpr double NODE_LENGTH = 18.8;

// Rounds to `decimals` places with halves going upward, also below zero (-0.125 gives -0.12).
double roundHalfUp(double raw, int decimals);

// Horizontal slider: the value at a knob position; MIN_VALUE when travel or range is empty.
double hRawValue(double position, double travel, double minValue, double maxValue);
// The knob position for a value, neither clamped nor snapped; 0 when the range is empty.
double hPosition(double value, double travel, double minValue, double maxValue);
// The stepped knob position nearest to a pointer at px: a whole number of steps from the start,
// halves upward, held within 0 .. travel. Without a usable step or range, px held within the travel.
double hSteppedPosition(double px, double travel, double minValue, double maxValue, double step);

// Vertical slider, whose knob position is its bottom end, from NODE_LENGTH (maximum) down to the
// track's height (minimum). MIN_VALUE when the travel or range is empty.
double vRawValue(double position, double trackHeight, double minValue, double maxValue);
// The knob position for a value, unclamped; the track's height (the minimum's place) when the range is empty.
double vPosition(double value, double trackHeight, double minValue, double maxValue);
// Cuts toward zero to whole steps, allowing for the tiny error that the position's round trip
// leaves, so that a written multiple of the step reads back unchanged. Without a step, the value.
double cutToStep(double raw, double step);

} // namespace qzPhysicsUI::slider
