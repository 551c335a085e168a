// The program's one diagnostic channel: plain lines, no levels, no log file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

// Writes one line to the current debug sink (standard error unless a shell or test replaced it).
void debug(std::string_view line);

// Replaces the sink; returns the previous one. An empty function restores standard error.
using DebugSink = std::function<void(std::string_view)>;
DebugSink setDebugSink(DebugSink sink);

// Outside text (ids, paths, addresses, names, markup) as a debug line quotes it: in double quotes,
// control characters, '"' and '\\' escaped (\xNN, \", \\), cut at a character boundary to at most
// `limit` characters with "..." after the cut. A hostile text so stays one short line.
inline constexpr std::size_t kQuotedLimit = 80;
std::string quoted(std::string_view text, std::size_t limit = kQuotedLimit);

} // namespace rt
