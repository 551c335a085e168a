// What a boundary does to the wave; see Media.h.
#include "Media.h"

namespace qzPhysicsSimE40203 {

namespace {
constexpr double OUTGOING_SHARE = 0.8;
}

double reflectedFraction(double z1, double z2) {
    const double sum = z2 + z1;
    if (sum == 0) return 0;
    const double difference = z2 - z1;
    return difference * difference / (sum * sum);
}

Outgoing outgoingOf(double z1, double z2, double incidentLength) {
    const double r = reflectedFraction(z1, z2);
    const double length = OUTGOING_SHARE * incidentLength;
    return {z1 == z2 ? 0 : length, length, r, 1 - r};
}

} // namespace qzPhysicsSimE40203
