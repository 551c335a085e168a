/*
 * Turns a pull into a shot: clampPull limits the pouch, releaseFlight makes the velocity, and
 * flightStep advances it until outsidePlayArea reports a miss. The caller holds the Flight and
 * position between ticks.
 */
#include "games/qzSling/model/SlingRules.h"

namespace qzSling {

rt::Point SlingGeometry::clampPull(rt::Point pointer) const {
    // With posts at 100 and 300 and a pouch 40 wide, x stays within 140 to 260.
    const double lowest = leftPostX + holderWidth / 2 + POST_MARGIN;
    const double highest = rightPostX - holderWidth / 2 - POST_MARGIN;
    double x = pointer.x;
    if (x < lowest)
        x = lowest;
    else if (x > highest)
        x = highest;
    const double deepest = restY + MAXIMUM_PULL;
    return {x, pointer.y > deepest ? deepest : pointer.y};
}

Flight releaseFlight(rt::Point pull) {
    Flight flight{RUBBER_COEFFICIENT * pull.x, RUBBER_COEFFICIENT * pull.y, 0};
    flight.friction = flight.forceX > 0 ? FRICTION : flight.forceX < 0 ? -FRICTION : 0;
    return flight;
}

int flipFrameFor(double pullX) {
    if (pullX >= FLIP_PULL) return FLIGHT_RIGHT_FRAME;
    if (pullX <= -FLIP_PULL) return FLIGHT_LEFT_FRAME;
    return 0;
}

rt::Point releaseJump(double pullX) {
    const double sideways = pullX >= SIDEWAYS_JUMP_PULL ? JUMP : pullX <= -SIDEWAYS_JUMP_PULL ? -JUMP : 0;
    return {sideways, -JUMP};
}

void flightStep(Flight& flight, rt::Point& position) {
    position.x += flight.forceX;
    position.y += flight.forceY;
    flight.forceX -= flight.friction;
    flight.forceY += GRAVITY;
    // A velocity of 0.004 less friction 0.007 would turn to -0.003; both are zeroed, so the object
    // then only rises or falls.
    if ((flight.friction > 0 && flight.forceX < 0) || (flight.friction < 0 && flight.forceX > 0)) {
        flight.friction = 0;
        flight.forceX = 0;
    }
}

bool outsidePlayArea(rt::Point position) {
    return position.y > AREA_BOTTOM + AREA_MARGIN || position.x < AREA_LEFT - AREA_MARGIN ||
           position.x > AREA_RIGHT + AREA_MARGIN || position.y < AREA_TOP - AREA_MARGIN;
}

} // namespace qzSling
