#include "TestDocument.h"

#include "Edition.h"
#include "runtime/assets/Part.h"
#include "runtime/text/TextField.h"

#include <string>

namespace kestrovaTest {

int TestDocument::instances = 0;

TestDocument::TestDocument() { ++instances; }

void TestDocument::onConstructed() {
    auto title = rt::part<rt::TextField>(*this, "title");
    auto box = rt::part<rt::DisplayObject>(*this, "box");
    auto count = rt::part<rt::TextField>(*this, "count");
    m_foundParts = title && box && count;
    if (title) title->setText(TITLE);
    // Shows this copy's class-level count, so a test can see that each copy of the code has its own.
    if (count) count->setText(std::to_string(instances));
}

void TestDocument::init() { ++m_initCalls; }

} // namespace kestrovaTest
