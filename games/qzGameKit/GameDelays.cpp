// A view's pending delays; see GameDelays.h.
#include "games/qzGameKit/GameDelays.h"

#include <algorithm>
#include <memory>

namespace qzGameKit {

// Each delay is a clock task whose id stays in m_pending until it runs or is cancelled.
void GameDelays::after(double ms, std::function<void()> step) {
    // The id is known only after callLater returns, so the task reads it through this shared box.
    auto id = std::make_shared<rt::TaskId>(0);
    *id = m_clock->callLater(ms, [this, id, step = std::move(step)] {
        // The id goes first, as step may call cancelAll() or drop this object.
        std::erase(m_pending, *id);
        step();
    });
    m_pending.push_back(*id);
}

void GameDelays::cancelAll() {
    for (auto id : m_pending)
        m_clock->cancel(id);
    m_pending.clear();
}

} // namespace qzGameKit
