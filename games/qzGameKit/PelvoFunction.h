// List and clip helpers of the game views: the shuffle every game uses and the walk over a scene's
// clips.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class MovieClip;
} // namespace rt

namespace qzGameKit {

// Uniform numbers in [0, 1); games inject one so tests choose the draws.
using UniformSource = std::function<double()>;

// A source on its own engine, seeded from the system.
UniformSource systemUniform();

class PelvoFunction {
public:
    // Shuffles the list in place and returns the same list: for i from 0, j = floor(r (n - i)) + i,
    // then entries i and j swap. A draw of 1 or more counts as just below 1.
    template <class T>
    static std::vector<T>& RandomSortArray(std::vector<T>& list, const UniformSource& random) {
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t j =
                i + static_cast<std::size_t>(std::floor(unitDraw(random) * static_cast<double>(n - i)));
            if (j >= n) j = n - 1;
            std::swap(list[i], list[j]);
        }
        return list;
    }

    // Calls visit on every clip inside clip, depth first, a clip before its children; a child that is
    // no clip is skipped together with everything inside it.
    static void walkClips(rt::DisplayObjectContainer& clip, const std::function<void(rt::MovieClip&)>& visit);

private:
    static double unitDraw(const UniformSource& random);
};

} // namespace qzGameKit
