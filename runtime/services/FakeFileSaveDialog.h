// A save dialog that a test answers: each save() waits until the test chooses a path (the bytes
// are written there), cancels or fails it; the completion then follows on a later turn.
#pragma once

#include "runtime/services/FileSaveDialog.h"

#include <deque>

namespace rt {

class FakeFileSaveDialog : public FileSaveDialog {
public:
    struct Request {
        std::vector<std::uint8_t> bytes;
        std::string defaultName;
        Completion done;
    };

    void save(std::vector<std::uint8_t> bytes, std::string defaultName, Completion done) override;

    // The oldest open request, answered by the calls below (each returns false when none is open).
    const std::deque<Request>& pending() const { return m_pending; }
    bool saveTo(const std::filesystem::path& path);
    bool cancel();
    bool fail(const std::string& error);

private:
    bool finish(SaveResult result);

    std::deque<Request> m_pending;
};

} // namespace rt
