// Helpers shared by the asset tests: the sample library's folder and a debug-line recorder.
#pragma once

#include "runtime/core/Debug.h"

#include <string>
#include <vector>

namespace rt::test {

inline std::string sampleFolder() {
    return std::string(KESTROVA_SOURCE_DIR) + "/tests/runtime/assets/fixtures/sample";
}

// Collects debug lines for the lifetime of the object.
class DebugLines {
public:
    DebugLines() {
        m_previous = setDebugSink([this](std::string_view line) { m_lines.emplace_back(line); });
    }
    ~DebugLines() { setDebugSink(m_previous); }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    bool contains(const std::string& part) const {
        for (const auto& l : m_lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    DebugSink m_previous;
};

} // namespace rt::test
