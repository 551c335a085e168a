// Helpers shared by the text tests: making fields (and the shared debug capture).
#pragma once

#include "tests/support/DebugCapture.h"

#include "runtime/text/TextField.h"

#include <memory>
#include <string>

namespace texttest {

inline std::shared_ptr<rt::TextField> inputField(const std::string& text = "") {
    auto f = std::make_shared<rt::TextField>();
    f->setType(rt::TextFieldType::Input);
    f->setText(text);
    return f;
}

} // namespace texttest
