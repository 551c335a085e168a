// What a shell hands the program it runs: the clock, the machine services, the stage and the shared
// name space. The shell owns them all for the whole run.
#pragma once

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/services/Services.h"

#include <functional>
#include <memory>

namespace shell {

struct ShellContext {
    rt::Clock& clock;
    rt::Services& services;
    std::shared_ptr<rt::Stage> stage;
    rt::NameSpace& names;
};

// Builds the program on the stage; called once when the shell is ready.
using ProgramStart = std::function<void(ShellContext&)>;

// The stage is the 1024 x 768 design area shown at full height and centred; on a screen wider than
// 4:3 the strips beside it are visible too. This is the visible area in stage coordinates.
rt::Rectangle visibleStageArea(double screenWidth, double screenHeight);

} // namespace shell
