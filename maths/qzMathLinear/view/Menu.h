// The side menu of the linear tool on the clip "menu": six constraint rows and the objective row
// (check box, relation list, number fields), the vertex table with its sorts, and the derive panel
// that turns three vertices into three constraints. Owns no display object of its own; reaches its
// scene through G's current scene (LinearHost). Made shared (ApplyWin holds it weakly).
#pragma once

#include "maths/qzMathLinear/model/Lines.h"
#include "maths/qzMathLinear/model/VertexTable.h"

#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
class TextField;
} // namespace rt

namespace qzMath::control {
class CheckBox;
class DownList;
} // namespace qzMath::control

namespace qzMathLinear {

class NumberText;

// What getSetting records: the keys in order and a value per key (bool, int or double).
struct MenuSettings {
    std::vector<std::string> keyList;
    std::map<std::string, std::any> values;
};

class Menu : public std::enable_shared_from_this<Menu> {
public:
    explicit Menu(std::shared_ptr<rt::MovieClip> ui);
    ~Menu();

    void reset();
    void getSetting(MenuSettings& settings) const;
    // Row 1 to 6, or 7 for the objective.
    LineRecord getLineParams(int n) const;
    // Each point's x and y (the scene's x1, y1); P computed with the current objective.
    void setVertexes(const std::vector<Point>& points);
    void apply();
    static std::string formatNum(double x);

    bool deriveMode() const { return m_deriveMode; }
    const std::vector<VertexEntry>& vertexList() const { return m_vertexes; }
    const std::vector<LineRecord>& derivedLines() const { return m_derived; }
    const std::shared_ptr<rt::MovieClip>& ui() const { return m_ui; }
    const std::shared_ptr<rt::MovieClip>& tip2() const { return m_tip2; }
    const std::shared_ptr<rt::MovieClip>& tip3() const { return m_tip3; }

private:
    struct Row {
        std::shared_ptr<qzMath::control::CheckBox> check;
        std::shared_ptr<qzMath::control::DownList> list;
        std::vector<std::shared_ptr<NumberText>> fields; // c for rows 1, 2; a, b, c for 3 to 6
    };

    std::shared_ptr<rt::TextField> tableText(const std::string& name) const;
    std::shared_ptr<rt::TextField> panelText(const std::string& name) const;
    void constraintChanged(bool fromField);
    void objectiveChanged();
    void recompute();
    void fillTable();
    void sortBy(SortKey key, bool ascending);
    void openDerive();
    void evaluate();
    void writeFormulaRow(int n, const FormulaRow* row);
    void cancel();
    void drawConstraints();
    void setRow(int n, const LineRecord& line);

    std::shared_ptr<rt::MovieClip> m_ui;
    std::shared_ptr<rt::MovieClip> m_table;
    std::shared_ptr<rt::MovieClip> m_panel;
    std::array<Row, 6> m_rows;
    std::shared_ptr<qzMath::control::CheckBox> m_objectiveCheck;
    std::array<std::shared_ptr<NumberText>, 2> m_objectiveFields;
    std::array<std::shared_ptr<NumberText>, 6> m_vertexFields; // x1, y1, x2, y2, x3, y3
    std::shared_ptr<rt::MovieClip> m_tip2;
    std::shared_ptr<rt::MovieClip> m_tip3;
    LineRecord m_objective;
    std::vector<VertexEntry> m_vertexes;
    std::vector<LineRecord> m_derived;
    bool m_deriveMode{false};
};

} // namespace qzMathLinear
