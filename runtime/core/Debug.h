// The program's one diagnostic channel: plain lines, no levels, no log file.
#pragma once

#include <functional>
#include <string_view>

namespace rt {

// Writes one line to the current debug sink (standard error unless a shell or test replaced it).
void debug(std::string_view line);

// Replaces the sink; returns the previous one. An empty function restores standard error.
using DebugSink = std::function<void(std::string_view)>;
DebugSink setDebugSink(DebugSink sink);

} // namespace rt
