// The headless shell's script: one command a line, '#' starts a comment.
//   wait MS | press X Y | move X Y | release X Y | click X Y | key NAME | type TEXT | invoke URL
//   qr TEXT | web-navigate URL | screenshot FILE.png | tree
//   draw (renders the visible area as a screenshot does, keeps nothing, and says "drawn")
#pragma once

#include "runtime/core/Result.h"

#include <string>
#include <vector>

namespace headless {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Press,
        Move,
        Release,
        Click,
        Key,
        Type,
        Invoke,
        Qr,
        WebNavigate,
        Screenshot,
        Draw,
        Tree
    };
    Kind kind{Kind::Wait};
    double x{0};
    double y{0}; // wait: x is the time in ms
    std::string text;
    int line{0};
};

// Parses a whole script; the first malformed line makes it fail, the message led by its line
// number ("3: unknown command "jump"").
rt::Result<std::vector<ScriptCommand>> parseScript(const std::string& text);

} // namespace headless
