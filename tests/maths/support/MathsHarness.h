// What the maths tests share: a test scene with a
// virtual clock, a 1024 x 768 stage with input, a null sound system, fake module services and a
// fixture library (a folder) loaded into a name space that the frame is attached to. G and Config
// start empty in every test and are emptied again after it.
#pragma once

#include "maths/AppLib/G.h"
#include "maths/AppLib/ModuleLink.h"
#include "maths/qzMath/Config.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/core/DesignSize.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/ContentContract.h"
#include "runtime/modules/ModuleServices.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/services/FakeFileSaveDialog.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SoundSystem.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/HostStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mathstest {

using rt::test::TestHost;

class MathsScene : public ::testing::Test {
protected:
    explicit MathsScene(const std::string& fixtureFolder) {
        AppLib::G::resetForTests();
        qzMath::Config::apply({});
        rt::installStandardFactories(ns);
        auto loaded = ns.loadFolder(fixtureFolder);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        stage->setFrameRate(24);
        stage->addChild(host);
    }
    ~MathsScene() override {
        AppLib::G::resetForTests();
        qzMath::Config::apply({});
    }

    // A press and release at the centre of the object's bounds on the stage.
    void clickCentre(const rt::DisplayObject& o) { rt::test::clickCentre(input, *stage, o); }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    std::unique_ptr<rt::SoundSystem> sound =
        std::make_unique<rt::SoundSystem>(clock, std::make_unique<rt::NullSoundSink>());
    rt::SoundSystemScope soundScope{*sound};
    rt::NameSpace ns;
    std::shared_ptr<rt::MemoryClipboard> clipboard = std::make_shared<rt::MemoryClipboard>();
    std::shared_ptr<rt::FakeFileSaveDialog> saveDialog = std::make_shared<rt::FakeFileSaveDialog>();
    std::shared_ptr<rt::FixedProcessMemory> memory = std::make_shared<rt::FixedProcessMemory>();
    AppLib::ModuleLinkScope link{ns, {clipboard, saveDialog, memory}};
    std::shared_ptr<rt::Stage> stage =
        std::make_shared<rt::Stage>(rt::kDesignWidth, rt::kDesignHeight, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
};

} // namespace mathstest
