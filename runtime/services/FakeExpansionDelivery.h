// An expansion delivery that a test finishes: requests wait until complete() or fail(); with an
// automatic answer set, every request gets it on a later turn by itself.
#pragma once

#include "runtime/services/ExpansionDelivery.h"

#include <deque>
#include <optional>
#include <vector>

namespace rt {

class FakeExpansionDelivery : public ExpansionDelivery {
public:
    void start(const ExpansionRequest& request, Completion done) override;

    // Finish the oldest waiting request (false when none waits); the completion follows later.
    bool complete(const std::string& path);
    bool fail(const std::string& error);
    void setAutomaticAnswer(std::optional<ExpansionResult> answer) { m_automatic = std::move(answer); }

    const std::vector<ExpansionRequest>& requests() const { return m_requests; }
    std::size_t waiting() const { return m_waiting.size(); }

private:
    bool finish(ExpansionResult result);

    std::vector<ExpansionRequest> m_requests;
    std::deque<Completion> m_waiting;
    std::optional<ExpansionResult> m_automatic;
};

} // namespace rt
