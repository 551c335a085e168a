// Collects the debug lines written while it lives, for tests that check a fallback was reported.
#pragma once

#include "runtime/core/Debug.h"

#include <string>
#include <vector>

namespace rt::test {

class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    // Whether any line holds the text.
    bool contains(const std::string& text) const;
    void clear() { m_lines.clear(); }

private:
    rt::DebugSink m_previous;
    std::vector<std::string> m_lines;
};

} // namespace rt::test
