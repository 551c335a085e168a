// What both shells set up alike around their own clock and services: the tween engine, the shared
// name space with the standard creator hooks, the sound system, the 1024 x 768 stage at the
// settings' frame rate and its input driver. The clock, the tween engine, the sound system and the
// services that modules reach (clipboard, save dialog, process memory) are the installed ones for
// the core's lifetime.
#pragma once

#include "platform/common/ShellContext.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/ModuleServices.h"
#include "runtime/tween/TweenEngine.h"

#include <memory>

namespace rt {
class SoundSystem;
}

namespace shell {

// The device's sound output once connectSoundDevice() opens it (silent with a debug line when
// there is none), or a silent null sink.
enum class SoundOutput { Device, None };

class ShellCore {
public:
    // The services must be complete: the stage takes its frame rate from their settings.
    ShellCore(rt::Clock& clock, rt::Services& services, SoundOutput sound);
    ~ShellCore();
    ShellCore(const ShellCore&) = delete;
    ShellCore& operator=(const ShellCore&) = delete;

    // Builds the program on the stage.
    void start(const ProgramStart& program);
    // Opens the sound device and microphone for SoundOutput::Device, once; until then sound plays
    // into a null sink. The desktop calls it after its first frame is shown: opening a device can
    // take a tenth of a second.
    void connectSoundDevice();

    rt::Clock& clock() { return m_clock; }
    rt::Services& services() { return m_services; }
    rt::NameSpace& names() { return m_names; }
    const std::shared_ptr<rt::Stage>& stage() const { return m_stage; }
    rt::StageInput& input() { return *m_input; }

private:
    rt::Clock& m_clock;
    rt::Services& m_services;
    rt::ClockScope m_clockScope;
    rt::ModuleServicesScope m_moduleServices;
    std::shared_ptr<rt::TweenEngine> m_tweens;
    rt::TweenEngineScope m_tweenScope;
    std::unique_ptr<rt::SoundSystem> m_sound;
    bool m_soundWanted;
    rt::NameSpace m_names;
    std::shared_ptr<rt::Stage> m_stage;
    std::unique_ptr<rt::StageInput> m_input;
};

} // namespace shell
