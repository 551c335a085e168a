// The statistics tool's settings; the families are those of the fonts in its libraries.
#include "maths/dispersion/view/ToolSettings.h"

namespace dispersion {

qzMath::ToolSettings toolSettings(bool chinese) {
    qzMath::ToolSettings settings{5, chinese, {}, {"lib_font1", "lib_font2", "lib_font3"}};
    if (chinese)
        settings.lang = {{"title", "我的數據"},
                         {"font1", "Andika"},
                         {"font2", "Droid Sans Fallback"},
                         {"font3", "Droid Sans Fallback"},
                         {"stem", "莖"},
                         {"leaf", "葉"}};
    else
        settings.lang = {{"title", "My data"},   {"font1", "Andika"}, {"font2", "Andika"},
                         {"font3", "Comfortaa"}, {"stem", "Stem"},    {"leaf", "Leaf"}};
    return settings;
}

} // namespace dispersion
