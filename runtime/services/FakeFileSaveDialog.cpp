// The test-driven save dialog; see FakeFileSaveDialog.h.
#include "runtime/services/FakeFileSaveDialog.h"

#include "runtime/core/Clock.h"
#include "runtime/services/AtomicFile.h"

namespace rt {

void FakeFileSaveDialog::save(std::vector<std::uint8_t> bytes, std::string defaultName, Completion done) {
    m_pending.push_back({std::move(bytes), std::move(defaultName), std::move(done)});
}

// A failed write also answers the request, with Failed, so the result is true whenever a request
// was open; the outcome reaches only the completion.
bool FakeFileSaveDialog::saveTo(const std::filesystem::path& path) {
    if (m_pending.empty()) return false;
    // This refers into the queue's front entry, which finish() removes, so the write has to come
    // first.
    const auto& bytes = m_pending.front().bytes;
    std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!AtomicFile::write(path, data)) return finish({SaveResult::Outcome::Failed, path, "cannot write"});
    return finish({SaveResult::Outcome::Saved, path, {}});
}

bool FakeFileSaveDialog::cancel() { return finish({SaveResult::Outcome::Cancelled, {}, {}}); }

bool FakeFileSaveDialog::fail(const std::string& error) {
    return finish({SaveResult::Outcome::Failed, {}, error});
}

bool FakeFileSaveDialog::finish(SaveResult result) {
    if (m_pending.empty()) return false;
    // Moved out before pop_front() destroys the entry; the posted turn then owns the completion
    // and the result, independent of this dialog.
    Completion done = std::move(m_pending.front().done);
    m_pending.pop_front();
    if (done) Clock::current().post([done = std::move(done), result = std::move(result)] { done(result); });
    return true;
}

} // namespace rt
