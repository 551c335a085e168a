// The test module's document: finds its parts at construction, counts its instances in class-level
// state, and plays its sound.
#pragma once

#include "runtime/display/MovieClip.h"
#include "runtime/modules/ContentContract.h"

#include <string>

namespace kestrovaTest {

class TestDocument : public rt::MovieClip, public rt::ContentDocument {
public:
    TestDocument();
    void onConstructed() override;
    InitForm initForm() const override { return InitForm::NoParameter; }
    using rt::ContentDocument::init;
    void init() override;

    // Class-level state: each loaded copy of the module code has its own.
    static int instances;

private:
    int m_initCalls{0};
    bool m_foundParts{false};
};

} // namespace kestrovaTest
