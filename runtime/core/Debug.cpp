#include "runtime/core/Debug.h"

#include <cstdio>
#include <string>

namespace rt {

namespace {
DebugSink& sink() {
    static DebugSink s;
    return s;
}
} // namespace

void debug(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::string text(line);
    text += '\n';
    std::fputs(text.c_str(), stderr);
}

DebugSink setDebugSink(DebugSink s) {
    DebugSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

} // namespace rt
