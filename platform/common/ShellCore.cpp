/*
 * Assembles the runtime around a borrowed clock and services, which must outlive it. Construction
 * installs the shared pieces, start() lends them to the program and runs its first frame, and
 * connectSoundDevice() may follow later.
 */
#include "platform/common/ShellCore.h"

#include "runtime/core/DesignSize.h"

#include "runtime/modules/StandardFactories.h"
#include "runtime/sound/SoundSystem.h"

namespace shell {

// Members initialise in the header's order, so the clock scope stands before the tween engine and
// sound system are made.
ShellCore::ShellCore(rt::Clock& clock, rt::Services& services, SoundOutput sound)
    : m_clock(clock), m_services(services), m_clockScope(clock),
      m_moduleServices({services.clipboard, services.saveDialog, services.memory}),
      m_tweens(rt::TweenEngine::create(clock)), m_tweenScope(*m_tweens),
      m_sound(std::make_unique<rt::SoundSystem>(clock, nullptr)),
      m_soundWanted(sound == SoundOutput::Device) {
    rt::installStandardFactories(m_names);
    rt::SoundSystem::install(m_sound.get());
    m_stage = std::make_shared<rt::Stage>(rt::kDesignWidth, rt::kDesignHeight, clock);
    m_stage->setFrameRate(services.settings.frameRate);
    m_input = std::make_unique<rt::StageInput>(m_stage);
}

ShellCore::~ShellCore() {
    // Withdrawn before m_sound is freed, but left alone if another sound system has been installed
    // since.
    if (rt::SoundSystem::current() == m_sound.get()) rt::SoundSystem::install(nullptr);
}

void ShellCore::connectSoundDevice() {
    if (!m_soundWanted) return;
    // Cleared first, so a second call does nothing.
    m_soundWanted = false;
    m_sound->connectDevice();
}

void ShellCore::start(const ProgramStart& program) {
    ShellContext context{m_clock, m_services, m_stage, m_names};
    if (program) program(context);
    // The program's first frame runs now rather than one frame interval later.
    m_clock.tickFrameNow();
}

} // namespace shell
