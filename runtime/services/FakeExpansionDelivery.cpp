// The test-driven expansion delivery; see FakeExpansionDelivery.h.
#include "runtime/services/FakeExpansionDelivery.h"

#include "runtime/core/Clock.h"

namespace rt {

void FakeExpansionDelivery::start(const ExpansionRequest& request, Completion done) {
    m_requests.push_back(request);
    m_waiting.push_back(std::move(done));
    if (m_automatic) finish(*m_automatic);
}

bool FakeExpansionDelivery::complete(const std::string& path) { return finish(path); }

// The member named fail hides the namespace's function, hence the rt:: in front.
bool FakeExpansionDelivery::fail(const std::string& error) { return finish(rt::fail(error)); }

// Answers requests in the order they came. The completion is posted, never called from here, so
// even an automatic answer cannot run inside start(). A request with an empty completion is still
// taken off the queue and counts as answered.
bool FakeExpansionDelivery::finish(ExpansionResult result) {
    if (m_waiting.empty()) return false;
    Completion done = std::move(m_waiting.front());
    m_waiting.pop_front();
    if (done) Clock::current().post([done = std::move(done), result = std::move(result)] { done(result); });
    return true;
}

} // namespace rt
