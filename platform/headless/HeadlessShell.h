// Runs the program with no display and no sound device, on the virtual clock, driven by a script.
// Debug lines go to the output as they happen, prefixed "trace: ".
#pragma once

#include "platform/common/ShellCore.h"
#include "platform/headless/Script.h"
#include "runtime/core/Clock.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/services/Services.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace headless {

struct HeadlessOptions {
    std::filesystem::path applicationFolder;
    std::filesystem::path storageFolder;
    std::string platform{"desktop"}; // ios, android or desktop
    int screenWidth{1920};
    int screenHeight{1080};
};

class HeadlessShell {
public:
    HeadlessShell(HeadlessOptions options, std::ostream& out);
    ~HeadlessShell();

    // Builds the program, then runs the script; returns the process exit code.
    int run(const shell::ProgramStart& start, const std::vector<ScriptCommand>& script);

    rt::VirtualClock& clock() { return m_clock; }
    rt::Services& services() { return m_services.services; }
    rt::FakeServices& fakes() { return m_services; }
    std::shared_ptr<rt::Stage> stage() { return m_core->stage(); }
    rt::NameSpace& names() { return m_core->names(); }
    rt::Rectangle visibleArea() const;
    bool screenshot(const std::string& path);
    // The visible area drawn on white, as a screenshot shows it: the kept frame, redrawn where the
    // stage changed since the last draw.
    cairo_surface_t* draw();

private:
    bool execute(const ScriptCommand& c);
    void settle();

    HeadlessOptions m_options;
    std::ostream& m_out;
    rt::VirtualClock m_clock;
    rt::FakeServices m_services;
    std::unique_ptr<shell::ShellCore> m_core;
    std::size_t m_reportedOpens{0};
    rt::StageRenderer m_frames;
};

} // namespace headless
