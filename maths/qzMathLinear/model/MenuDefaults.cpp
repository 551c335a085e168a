// The side menu's starting values; see MenuDefaults.h.
#include "maths/qzMathLinear/model/MenuDefaults.h"

namespace qzMathLinear {

// Supplies the menu's starting state as plain data: the constraint records, the objective record
// and the ordered setting keys. Each call builds new values, so changing a returned one does not
// affect later calls.
std::array<LineRecord, 6> startingRows() {
    return {LineRecord{1, 0, 0, 2, false, 1},   LineRecord{0, 1, 0, 2, false, 2},
            LineRecord{1, -2, -4, 2, false, 3}, LineRecord{-3, 1, 1, 0, false, 4},
            LineRecord{3, 2, 8, 1, false, 5},   LineRecord{3, 5, 14, 1, false, 6}};
}

LineRecord startingObjective() { return {1, 3, 0, 0, false, kObjectiveIndex}; }

std::vector<std::string> settingKeys() {
    std::vector<std::string> keys{"checkbox1", "dl1", "text1", "checkbox2", "dl2", "text2"};
    // Rows 3 to 6 add five keys each, so row 3 gives checkbox3, dl3, text31, text32 and text33.
    for (int row = 3; row <= 6; ++row) {
        const std::string n = std::to_string(row);
        for (const std::string& key :
             {"checkbox" + n, "dl" + n, "text" + n + "1", "text" + n + "2", "text" + n + "3"})
            keys.push_back(key);
    }
    for (const char* key : {"checkboxp", "textp1", "textp2"})
        keys.emplace_back(key);
    return keys;
}

} // namespace qzMathLinear
