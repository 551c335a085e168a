// Builds the shelf on the stage a shell provides.
#pragma once

#include "platform/common/ShellContext.h"

namespace shelf {

void startProgram(shell::ShellContext& context);

} // namespace shelf
