// The slider's arithmetic: a knob position along the track and the value 0 to 100 it stands for
// (vertical sliders have 100 at the top end).
#pragma once

namespace AppLib::control {

// The position held within [0, length].
double clampToTrack(double position, double length);
// The value at a position on the track, cut toward zero to a whole number. A track without length
// gives 0.
unsigned sliderValueAt(double position, double length, bool vertical);
// Where the knob of a value sits; values above 100 count as 100.
double knobPositionFor(unsigned value, double length, bool vertical);

} // namespace AppLib::control
