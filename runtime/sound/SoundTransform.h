// Volume and left/right balance of a channel or of the whole mix.
#pragma once

namespace rt {

struct SoundTransform {
    double volume{1.0}; // 0 silent, 1 full; larger values amplify
    double pan{0.0};    // -1 left only, 0 centre, 1 right only
};

} // namespace rt
