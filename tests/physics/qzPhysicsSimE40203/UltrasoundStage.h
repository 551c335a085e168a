// What the ultrasound's document and bundle tests start from: a 1024 x 768 stage on the virtual
// clock with a host on it, a name space with the standard factories, and the debug lines captured.
#pragma once

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/StandardFactories.h"
#include "tests/physics/support/ModuleHarness.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ultrasoundtest {

struct UltrasoundStage {
    UltrasoundStage() {
        rt::installStandardFactories(names);
        stage->addChild(host);
    }

    // No part of the art was looked up in vain.
    void expectNoPartMissing() const {
        for (const auto& line : debug.lines())
            EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<physicstest::TestHost> host = std::make_shared<physicstest::TestHost>();
};

} // namespace ultrasoundtest
