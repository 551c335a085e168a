// Helpers shared by the text tests: capturing debug lines and making fields.
#pragma once

#include "runtime/core/Debug.h"
#include "runtime/text/TextField.h"

#include <memory>
#include <string>
#include <vector>

namespace texttest {

// Collects debug lines while alive.
class DebugCapture {
public:
    DebugCapture() {
        m_previous = rt::setDebugSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~DebugCapture() { rt::setDebugSink(m_previous); }
    bool contains(const std::string& part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    rt::DebugSink m_previous;
};

inline std::shared_ptr<rt::TextField> inputField(const std::string& text = "") {
    auto f = std::make_shared<rt::TextField>();
    f->setType(rt::TextFieldType::Input);
    f->setText(text);
    return f;
}

} // namespace texttest
