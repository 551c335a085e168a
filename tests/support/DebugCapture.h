// Collects the debug lines written while it lives, for tests that check a fallback was reported.
#pragma once

#include "runtime/core/Debug.h"

#include <string>
#include <vector>

namespace shelf::test {

class DebugCapture {
public:
    DebugCapture() {
        m_previous = rt::setDebugSink([this](std::string_view line) { m_lines.emplace_back(line); });
    }
    ~DebugCapture() { rt::setDebugSink(std::move(m_previous)); }
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    rt::DebugSink m_previous;
    std::vector<std::string> m_lines;
};

} // namespace shelf::test
