// The menu's lines and the derive panel; see Lines.h.
#include "maths/qzMathLinear/model/Lines.h"

#include "maths/qzMathLinear/model/NumberRules.h"

namespace qzMathLinear {

// Filters the menu's rows for drawing and works out the derive panel. derive() evaluates the
// objective at each filled vertex, and once all three are filled and distinct it has
// lineThroughFacing build the sides, whose records formulaRow can turn into text.
bool hasNoDirection(const LineRecord& line) { return line.a == 0 && line.b == 0; }

std::vector<LineRecord> drawnLines(const std::vector<LineRecord>& rows) {
    std::vector<LineRecord> kept;
    for (const LineRecord& row : rows)
        if (row.selected && !hasNoDirection(row)) kept.push_back(row);
    return kept;
}

LineRecord lineThroughFacing(Point p, Point q, Point r, int number) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    // For p (0, 0), q (2, 0) and r (1, 3) this gives 0x - 2y = 0; r yields -6, below c, so the
    // relation is <= and r's side is kept.
    LineRecord line{dy, -dx, dy * p.x - dx * p.y, 0, true, 2 + number};
    line.symbol = line.a * r.x + line.b * r.y < line.c ? kLessEqual : kGreaterEqual;
    return line;
}

FormulaRow formulaRow(const LineRecord& line) {
    FormulaRow row;
    row.left = formatNum(line.a) + "x";
    // With b = 0 neither branch runs and the row has no y term.
    if (line.b > 0) {
        row.left += line.b == 1 ? " + y" : " + " + formatNum(line.b) + "y";
    } else if (line.b < 0) {
        // formatNum leads a negative number with the three-byte en dash.
        row.left += line.b == -1 ? " \xE2\x80\x93 y" : " \xE2\x80\x93 " + formatNum(line.b).substr(3) + "y";
    }
    row.relationFrame = line.symbol == kLessEqual ? 1 : 2;
    row.right = formatNum(line.c);
    return row;
}

Derivation derive(const std::array<std::optional<Point>, 3>& vertices, double a, double b) {
    Derivation result;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (!vertices[i]) {
            result.complete = false;
            continue;
        }
        const Point v = *vertices[i];
        // Coincidence is reported even while another vertex is still empty.
        for (std::size_t j = 0; j < i && !result.coincident; ++j)
            if (vertices[j] && vertices[j]->x == v.x && vertices[j]->y == v.y) result.coincident = true;
        result.pTexts[i] = formatNum(a * v.x + b * v.y);
    }
    if (result.complete && !result.coincident) {
        // The third argument is the vertex opposite each side, and the sides take indices 3, 4 and
        // 5.
        const Point v1 = *vertices[0], v2 = *vertices[1], v3 = *vertices[2];
        result.lines = {lineThroughFacing(v1, v2, v3, 1), lineThroughFacing(v3, v2, v1, 2),
                        lineThroughFacing(v1, v3, v2, 3)};
    }
    return result;
}

} // namespace qzMathLinear
