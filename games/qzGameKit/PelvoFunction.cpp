// The list and clip helpers; see PelvoFunction.h.
#include "games/qzGameKit/PelvoFunction.h"

#include "runtime/display/MovieClip.h"

#include <memory>

namespace qzGameKit {

// These helpers supply the shuffle's random numbers and walk a scene's clips by recursion. Copies
// of one source share its engine, so they continue one sequence instead of repeating it.
UniformSource systemUniform() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

double PelvoFunction::unitDraw(const UniformSource& random) {
    const double r = random ? random() : 0.0;
    // A negative or NaN draw becomes 0, since RandomSortArray casts the product to an unsigned
    // index.
    return r >= 0.0 ? r : 0.0; // also NaN
}

void PelvoFunction::walkClips(rt::DisplayObjectContainer& clip,
                              const std::function<void(rt::MovieClip&)>& visit) {
    for (const auto& child : clip.children()) {
        auto* inner = dynamic_cast<rt::MovieClip*>(child.get());
        if (!inner) continue;
        visit(*inner);
        walkClips(*inner, visit);
    }
}

} // namespace qzGameKit
