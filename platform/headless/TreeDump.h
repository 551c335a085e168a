// Prints the display tree, one line per object, for scripts and tests to read:
//   PATH class=CLASS visible=0|1 x=X y=Y width=W height=H stage=X0,Y0,X1,Y1 [frame=N/TOTAL label=L]
//   [text="T"]
#pragma once

#include <string>

namespace rt {
class Stage;
}

namespace headless {

std::string dumpTree(const rt::Stage& stage);
// Numbers as the dump writes them: at most three decimals, no trailing zeros.
std::string formatNumber(double v);
// Quotes and backslashes escaped, new lines as \n.
std::string escapeText(const std::string& text);

} // namespace headless
