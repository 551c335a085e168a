// A game view's pending one-shot delays on the clock, all cancelled by cancelAll() or when the
// object goes, so a cleared view runs no step later.
#pragma once

#include "runtime/core/Clock.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace qzGameKit {

class GameDelays {
public:
    GameDelays() : m_clock(&rt::Clock::current()) {}
    ~GameDelays() { cancelAll(); }
    GameDelays(const GameDelays&) = delete;
    GameDelays& operator=(const GameDelays&) = delete;

    // Runs step once after ms (0: on a later turn, never inside this call).
    void after(double ms, std::function<void()> step);
    void cancelAll();
    std::size_t pending() const { return m_pending.size(); }

private:
    rt::Clock* m_clock;
    std::vector<rt::TaskId> m_pending;
};

} // namespace qzGameKit
