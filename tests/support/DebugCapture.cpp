/*
 * Puts itself in as the debug sink and restores the previous one when destroyed, so captures that
 * overlap must end in reverse order.
 */
#include "tests/support/DebugCapture.h"

#include <algorithm>

namespace rt::test {

DebugCapture::DebugCapture() {
    m_previous = rt::setDebugSink([this](std::string_view line) { m_lines.emplace_back(line); });
}

DebugCapture::~DebugCapture() { rt::setDebugSink(std::move(m_previous)); }

bool DebugCapture::contains(const std::string& text) const {
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace rt::test
