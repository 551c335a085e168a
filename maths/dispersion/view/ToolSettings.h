// The statistics tool's settings for Config in each edition: its text settings (the default chart
// title, the three font families, the stem and leaf headings) and the font assets it registers.
#pragma once

#include "maths/qzMath/Config.h"

namespace dispersion {

qzMath::ToolSettings toolSettings(bool chinese);

} // namespace dispersion
