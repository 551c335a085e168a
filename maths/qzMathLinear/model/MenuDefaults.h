// The side menu's starting rows and the keys its settings record, in order.
#pragma once

#include "maths/qzMathLinear/model/Lines.h"

#include <array>
#include <string>
#include <vector>

namespace qzMathLinear {

// Rows 1 to 6, unticked: x >= 0, y >= 0, x - 2y >= -4, -3x + y <= 1, 3x + 2y < 8, 3x + 5y < 14.
std::array<LineRecord, 6> startingRows();
// The objective P = x + 3y, unticked.
LineRecord startingObjective();
// checkbox1, dl1, text1, checkbox2, dl2, text2, then per row 3 to 6 its check box, list and three
// fields, then checkboxp, textp1, textp2: 29 keys.
std::vector<std::string> settingKeys();

} // namespace qzMathLinear
