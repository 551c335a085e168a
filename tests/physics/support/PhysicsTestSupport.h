// The scene that the physics control tests share: a virtual clock, a stage with pointer input, a
// null sound system, and the test library of controls loaded into a name space that is shared.
#pragma once

#include "physics/qzPhysicsUI/ClassManager.h"
#include "physics/qzPhysicsUI/VScrollBar.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/core/DesignSize.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/sound/NullSoundSink.h"
#include "runtime/sound/SoundSystem.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace physicstest {

// A 16-bit stereo WAV file at 44.1 kHz of `frames` frames of a constant level.
std::vector<std::uint8_t> constantWav(std::size_t frames);

class ControlsScene : public ::testing::Test {
protected:
    ControlsScene();
    ~ControlsScene() override;

    template <class T> std::shared_ptr<T> make(const std::string& name) { return ns.create<T>(name); }
    // A press and release at one point.
    void click(double x, double y) {
        input.move(x, y);
        input.press(x, y);
        input.release(x, y);
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NullSoundSink* sink{nullptr};
    std::unique_ptr<rt::SoundSystem> sound;
    rt::NameSpace ns;
    std::shared_ptr<qzPhysicsUI::VScrollBarRange> vRange = std::make_shared<qzPhysicsUI::VScrollBarRange>();
    std::shared_ptr<rt::Stage> stage =
        std::make_shared<rt::Stage>(rt::kDesignWidth, rt::kDesignHeight, clock);
    rt::StageInput input{stage};

private:
    std::unique_ptr<rt::SoundSystemScope> m_soundScope;
    std::unique_ptr<qzPhysicsUI::SharedNameSpaceScope> m_namesScope;
};

} // namespace physicstest
