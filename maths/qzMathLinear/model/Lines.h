// The lines the side menu hands the scene, the derive panel's lines of a triangle and the texts of
// its formula rows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qzMathLinear {

// Relation codes: 0 <=, 1 <, 2 >=, 3 >.
inline constexpr int kLessEqual = 0;
inline constexpr int kGreaterEqual = 2;
// The objective's line index; constraint rows are 1 to 6.
inline constexpr int kObjectiveIndex = 7;

// The line a*x + b*y = c with its relation, tick and row.
struct LineRecord {
    double a{0};
    double b{0};
    double c{0};
    int symbol{0};
    bool selected{false};
    int index{0};
};

struct Point {
    double x{0};
    double y{0};
};

// The records to draw: the ticked ones whose a and b are not both 0, in the given order.
std::vector<LineRecord> drawnLines(const std::vector<LineRecord>& rows);
// Whether a line has a = 0 and b = 0 (it has no direction and is never drawn).
bool hasNoDirection(const LineRecord& line);

// The line through p and q with r on its side (<= when r lies below c, else >=), ticked, index
// 2 + number. The coefficients are neither reduced nor normalised in sign.
LineRecord lineThroughFacing(Point p, Point q, Point r, int number);

// A formula row of the derive panel: left text, relation frame (1 <=, 2 >=, 3 blank), right text.
struct FormulaRow {
    std::string left;
    int relationFrame{3};
    std::string right;
};
FormulaRow formulaRow(const LineRecord& line);

// The derive panel evaluated from its three vertices (nullopt while a field is empty) and the
// objective's a and b: P at each complete vertex, whether two complete ones coincide, and the three
// lines when all are complete and distinct.
struct Derivation {
    std::array<std::string, 3> pTexts;
    bool complete{true};
    bool coincident{false};
    std::vector<LineRecord> lines;
};
Derivation derive(const std::array<std::optional<Point>, 3>& vertices, double a, double b);

} // namespace qzMathLinear
