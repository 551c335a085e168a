// The drive-by of a vehicle past a listener beside the road, free of any display: the distance, the
// radial speed, the playback rate and volume of the siren at a progress p and a speed s, and the
// timer's period. p runs from 0 to past 105 in steps of 0.3; the listener stands opposite p = 50.
#pragma once

namespace qzPhysicsSimE10404 {

constexpr double LISTENER_P = 50;
// The listener's distance from the road, in the units of p.
constexpr double LISTENER_DISTANCE = 20;
// The speed of sound in the units of p per unit of s.
constexpr double SOUND_SPEED = 30;
constexpr double LOUDNESS = 2000;
constexpr double PROGRESS_STEP = 0.3;
// The drive-by ends on the first tick whose p exceeds this.
constexpr double END_PROGRESS = 105;
// The vehicle's x on the road is this times p; its y stays at ROAD_Y.
constexpr double X_PER_PROGRESS = 9.66;
constexpr double ROAD_Y = 240;
// The timer's period is TICK_SCALE_MS / (s + SPEED_OFFSET), so that p advances by s + 4 a second.
constexpr double TICK_SCALE_MS = 300;
constexpr double SPEED_OFFSET = 4;
constexpr double SPEED_MIN = 1, SPEED_MAX = 9, SPEED_STEP = 0.2, SPEED_START = 5;

double distance(double p);
double radialSpeed(double p, double s);
// Above 1 while the vehicle approaches (p < 50), below 1 once it has passed.
double rateAt(double p, double s);
double volumeAt(double p);
double tickPeriodMs(double s);

} // namespace qzPhysicsSimE10404
