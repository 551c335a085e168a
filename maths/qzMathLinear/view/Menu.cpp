// The side menu; see Menu.h.
#include "maths/qzMathLinear/view/Menu.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/AppLib/SceneBase.h"
#include "maths/qzMath/Config.h"
#include "maths/qzMath/control/CheckBox.h"
#include "maths/qzMath/control/DownList.h"
#include "maths/qzMathLinear/model/MenuDefaults.h"
#include "maths/qzMathLinear/model/NumberRules.h"
#include "maths/qzMathLinear/view/ApplyWin.h"
#include "maths/qzMathLinear/view/LinearHost.h"
#include "maths/qzMathLinear/view/NumberText.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace qzMathLinear {

namespace {

using qzMath::control::CheckBox;
using qzMath::control::DownList;

constexpr double kTip3X = 423, kTip3Y = 164;
constexpr double kTip2X = 423, kTip2Y = 464;
constexpr double kTip1X = 410, kTip1Y = 420;

std::shared_ptr<rt::MovieClip> tip(const std::string& base) {
    return AppLib::Helper::createClip(qzMath::Config::getClassname(base));
}

// The order matters: the selected index is used directly as a line's symbol, where 1 and 3 are
// strict.
std::vector<std::string> relationItems() { return {"lib_dl1", "lib_dl2", "lib_dl3", "lib_dl4"}; }

// The fields' clip names of row n: text1 / text2, or text<n>1 to text<n>3.
std::vector<std::string> fieldNames(int n) {
    // Rows 1 and 2 bound x and y alone, so they have one field, for c; the others have a, b and c.
    if (n <= 2) return {"text" + std::to_string(n)};
    const std::string row = "text" + std::to_string(n);
    return {row + "1", row + "2", row + "3"};
}

} // namespace

// Binds the clip's parts to controls and gives each control its handler. Rows and their names
// count from 1, m_rows from 0. The constraint fields take tab places 1 to 14, the objective 15 and
// 16, and the vertex fields 31 to 36.
Menu::Menu(std::shared_ptr<rt::MovieClip> ui) : m_ui(std::move(ui)) {
    m_table = m_ui->getChild<rt::MovieClip>("vertex1");
    m_panel = m_ui->getChild<rt::MovieClip>("vertex2");
    const auto starting = startingRows();
    int tab = 1;
    for (int n = 1; n <= 6; ++n) {
        Row& row = m_rows[n - 1];
        const LineRecord& start = starting[n - 1];
        row.check =
            std::make_shared<CheckBox>(m_ui->getChild<rt::MovieClip>("checkbox" + std::to_string(n)), n + 1);
        row.list = std::make_shared<DownList>(m_ui->getChild<rt::MovieClip>("dl" + std::to_string(n)),
                                              relationItems(), start.symbol);
        const auto names = fieldNames(n);
        const std::array<double, 3> values =
            n <= 2 ? std::array<double, 3>{start.c, 0, 0} : std::array<double, 3>{start.a, start.b, start.c};
        for (std::size_t k = 0; k < names.size(); ++k) {
            auto tf = m_ui->getChild<rt::MovieClip>(names[k])->getChild<rt::TextField>("text1");
            tf->setTabIndex(tab++);
            auto field = std::make_shared<NumberText>(tf, values[k]);
            // True marks a change of a number, which can show or close the zero-row tip; ticks and
            // relations pass false and leave the tip as it is.
            field->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { constraintChanged(true); });
            row.fields.push_back(field);
        }
        row.check->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { constraintChanged(false); });
        row.list->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { constraintChanged(false); });
    }
    const LineRecord objective = startingObjective();
    m_objectiveCheck = std::make_shared<CheckBox>(m_ui->getChild<rt::MovieClip>("checkboxp"), 8);
    m_objectiveCheck->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { objectiveChanged(); });
    for (int k = 0; k < 2; ++k) {
        auto tf =
            m_ui->getChild<rt::MovieClip>("textp" + std::to_string(k + 1))->getChild<rt::TextField>("text1");
        tf->setTabIndex(tab++);
        m_objectiveFields[k] = std::make_shared<NumberText>(tf, k == 0 ? objective.a : objective.b);
        m_objectiveFields[k]->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { objectiveChanged(); });
    }
    const std::array<const char*, 6> vertexNames{"x1", "y1", "x2", "y2", "x3", "y3"};
    for (std::size_t k = 0; k < vertexNames.size(); ++k) {
        auto tf = panelText(vertexNames[k]);
        tf->setTabIndex(31 + static_cast<int>(k));
        m_vertexFields[k] = std::make_shared<NumberText>(tf, 0, false);
        m_vertexFields[k]->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { evaluate(); });
    }
    const auto onClick = [](const std::shared_ptr<rt::MovieClip>& clip, const std::string& part,
                            auto handler) {
        // The handler is copied into the listener, since the caller's own is gone by the time of a
        // click.
        clip->getChild<rt::DisplayObject>(part)->addEventListener(rt::MouseEvent::CLICK,
                                                                  [handler](rt::Event&) { handler(); });
    };
    onClick(m_table, "xUp", [this] { sortBy(SortKey::X, true); });
    onClick(m_table, "xDown", [this] { sortBy(SortKey::X, false); });
    onClick(m_table, "yUp", [this] { sortBy(SortKey::Y, true); });
    onClick(m_table, "yDown", [this] { sortBy(SortKey::Y, false); });
    onClick(m_table, "pUp", [this] { sortBy(SortKey::P, true); });
    onClick(m_table, "pDown", [this] { sortBy(SortKey::P, false); });
    onClick(m_table, "derive", [this] { openDerive(); });
    onClick(m_panel, "go", [this] {
        // weak_from_this() needs the menu to be held by a shared_ptr, as the scene does. The
        // dialog thus does not keep the menu alive.
        if (auto scene = AppLib::G::curScene()) scene->addWin(AppLib::makeWin<ApplyWin>(weak_from_this()));
    });
    onClick(m_panel, "cancel", [this] { cancel(); });
    // These two are made once and kept, because closing a tip needs the very clip that was shown.
    m_tip2 = tip("lib_tip2");
    m_tip3 = tip("lib_tip3");
}

Menu::~Menu() = default;

std::string Menu::formatNum(double x) { return qzMathLinear::formatNum(x); }

std::shared_ptr<rt::TextField> Menu::tableText(const std::string& name) const {
    return m_table->getChild<rt::TextField>(name);
}

std::shared_ptr<rt::TextField> Menu::panelText(const std::string& name) const {
    return m_panel->getChild<rt::TextField>(name);
}

// Puts controls, table and derive panel back to their starting state without asking the host to
// draw; the scene does that itself afterwards.
void Menu::reset() {
    const auto starting = startingRows();
    for (int n = 1; n <= 6; ++n)
        setRow(n, starting[n - 1]);
    const LineRecord objective = startingObjective();
    m_objectiveCheck->setSelected(false);
    m_objectiveFields[0]->setValue(objective.a);
    m_objectiveFields[1]->setValue(objective.b);
    m_ui->getChild<rt::TextField>("p")->setText("");
    for (const char* column : {"x", "y", "p"})
        for (int i = 1; i <= 6; ++i)
            tableText(column + std::to_string(i))->setText("");
    m_table->setVisible(true);
    for (auto& field : m_vertexFields)
        field->clear();
    for (int i = 1; i <= 3; ++i)
        panelText("p" + std::to_string(i))->setText("");
    for (int n = 1; n <= 3; ++n)
        writeFormulaRow(n, nullptr);
    m_panel->setVisible(false);
    // Stays closed to the mouse until evaluate() has lines to apply.
    m_panel->getChild<rt::InteractiveObject>("go")->setMouseEnabled(false);
    // Read back only after the fields are set: the table and the derivation use this copy, not the
    // fields.
    m_objective = getLineParams(kObjectiveIndex);
    m_deriveMode = false;
    m_derived.clear();
}

// n counts from 1. Rows 1 and 2 take just c from the line, as their a and b are fixed in
// getLineParams().
void Menu::setRow(int n, const LineRecord& line) {
    Row& row = m_rows[n - 1];
    row.check->setSelected(line.selected);
    row.list->setSelectIndex(line.symbol);
    if (n <= 2) {
        row.fields[0]->setValue(line.c);
    } else {
        row.fields[0]->setValue(line.a);
        row.fields[1]->setValue(line.b);
        row.fields[2]->setValue(line.c);
    }
}

// Values are matched to settingKeys() purely by order: tick, relation and fields of each row, then
// the objective's tick and two numbers. That makes 3 for each of rows 1 and 2, 5 for each of rows
// 3 to 6 and 3 for the objective, 29 in all; a change here needs the same change in the keys.
void Menu::getSetting(MenuSettings& settings) const {
    const auto keys = settingKeys();
    std::size_t k = 0;
    const auto store = [&](std::any value) {
        settings.keyList.push_back(keys[k]);
        settings.values[keys[k++]] = std::move(value);
    };
    for (const Row& row : m_rows) {
        store(row.check->selected());
        store(row.list->selectIndex());
        for (const auto& field : row.fields)
            store(field->number());
    }
    store(m_objectiveCheck->selected());
    for (const auto& field : m_objectiveFields)
        store(field->number());
}

// Gives every row the common form a*x + b*y against c. Row 1 has a fixed at 1 and row 2 has b, so
// row 2 with 4 in its field becomes 0x + 1y against 4. For the objective, c and the symbol are
// just zero.
LineRecord Menu::getLineParams(int n) const {
    if (n == kObjectiveIndex)
        return {m_objectiveFields[0]->number(),
                m_objectiveFields[1]->number(),
                0,
                0,
                m_objectiveCheck->selected(),
                kObjectiveIndex};
    const Row& row = m_rows[n - 1];
    LineRecord line{0, 0, 0, row.list->selectIndex(), row.check->selected(), n};
    if (n == 1) {
        line.a = 1;
        line.c = row.fields[0]->number();
    } else if (n == 2) {
        line.b = 1;
        line.c = row.fields[0]->number();
    } else {
        line.a = row.fields[0]->number();
        line.b = row.fields[1]->number();
        line.c = row.fields[2]->number();
    }
    return line;
}

// Sends the rows that drawnLines() picks to the scene. The scene answers within the same call
// through setVertexes(), which refills the table, so m_vertexes has been replaced when this
// returns.
void Menu::drawConstraints() {
    std::vector<LineRecord> rows;
    for (int n = 1; n <= 6; ++n)
        rows.push_back(getLineParams(n));
    if (auto* host = currentHost()) host->setFuncArr(drawnLines(rows));
}

void Menu::constraintChanged(bool fromField) {
    // While deriving, the chart shows the derived lines; changed rows keep their values and are
    // read again on cancel or apply.
    if (m_deriveMode) return;
    drawConstraints();
    if (!fromField) return;
    bool zeroRow = false;
    // Rows 1 and 2 have a fixed coefficient of 1 and need no test. Unticked rows are tested too.
    for (int n = 3; n <= 6; ++n)
        zeroRow = zeroRow || hasNoDirection(getLineParams(n));
    if (auto* host = currentHost()) {
        if (zeroRow)
            host->showTip(m_tip3, kTip3X, kTip3Y);
        else
            host->closeTip(m_tip3);
    }
}

void Menu::objectiveChanged() {
    // Must come before recompute(), which works from this copy. The scene reads the fields itself
    // in drawTarget().
    m_objective = getLineParams(kObjectiveIndex);
    if (auto* host = currentHost()) host->drawTarget();
    recompute();
}

void Menu::recompute() {
    // The table is hidden while deriving, so P and the texts wait until the mode ends.
    if (m_deriveMode) return;
    recomputeP(m_vertexes, m_objective.a, m_objective.b);
    fillTable();
}

void Menu::fillTable() {
    const auto rows = tableRows(m_vertexes, m_objective.selected);
    // tableRows() gives all six rows every time, so texts left from a longer list are overwritten
    // with empty ones.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        tableText("x" + n)->setText(rows[i][0]);
        tableText("y" + n)->setText(rows[i][1]);
        tableText("p" + n)->setText(rows[i][2]);
    }
}

void Menu::setVertexes(const std::vector<Point>& points) {
    m_vertexes.clear();
    // P is 0 until recompute() fills it in; while deriving it stays 0.
    for (const Point& point : points)
        m_vertexes.push_back({point.x, point.y, 0});
    recompute();
}

void Menu::sortBy(SortKey key, bool ascending) {
    // Sorts the whole list and not just the shown rows: with eight vertices, descending P can
    // bring the eighth into row 1. The order lasts until setVertexes() replaces the list.
    sortEntries(m_vertexes, key, ascending);
    fillTable();
}

void Menu::openDerive() {
    m_table->setVisible(false);
    m_panel->setVisible(true);
    if (auto* host = currentHost()) {
        host->showTip(tip("lib_tip1"), kTip1X, kTip1Y);
        host->setFuncArr({});
    }
    evaluate();
    // Set last, so that the empty drawing above still gets through recompute() and blanks the old
    // table.
    m_deriveMode = true;
}

// Works out the panel from the three vertices typed in: P texts, coincidence tip, formula rows,
// and the derived lines on the chart. It runs on every change of a vertex field and once when the
// panel opens.
void Menu::evaluate() {
    std::array<std::optional<Point>, 3> vertices;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& x = m_vertexFields[2 * i];
        const auto& y = m_vertexFields[2 * i + 1];
        // The text is tested and not the number, so an empty field is missing while a typed 0
        // counts. Vertex i uses fields 2i and 2i + 1: for i = 1 these are x2 and y2.
        if (!x->committedText().empty() && !y->committedText().empty())
            vertices[i] = Point{x->committedValue(), y->committedValue()};
    }
    const Derivation result = derive(vertices, m_objective.a, m_objective.b);
    for (std::size_t i = 0; i < 3; ++i)
        panelText("p" + std::to_string(i + 1))->setText(result.pTexts[i]);
    auto* host = currentHost();
    if (host) {
        if (result.complete && result.coincident)
            host->showTip(m_tip2, kTip2X, kTip2Y);
        else
            host->closeTip(m_tip2);
    }
    const bool derived = !result.lines.empty();
    for (int n = 1; n <= 3; ++n) {
        const FormulaRow row = derived ? formulaRow(result.lines[n - 1]) : FormulaRow{};
        writeFormulaRow(n, derived ? &row : nullptr);
    }
    m_panel->getChild<rt::InteractiveObject>("go")->setMouseEnabled(derived);
    // Without a result, m_derived and the chart keep the last derived lines; the disabled button
    // above stops them from being applied.
    if (!derived) return;
    m_derived = result.lines;
    if (host) host->setFuncArr(m_derived);
}

// A null row blanks the formula and returns before the layout, which has no text to measure.
void Menu::writeFormulaRow(int n, const FormulaRow* row) {
    const std::string prefix = "c" + std::to_string(n);
    auto left = panelText(prefix + "1");
    auto relation = m_panel->getChild<rt::MovieClip>(prefix + "2");
    auto right = panelText(prefix + "3");
    left->setText(row ? row->left : "");
    right->setText(row ? row->right : "");
    relation->gotoAndStop(row ? row->relationFrame : 3);
    if (!row) return;
    // Each text 5 wider than itself; the relation at the left text's end, the right text 6 after it.
    left->setWidth(left->textWidth() + 5);
    right->setWidth(right->textWidth() + 5);
    // Each step reads the place and width set before it. A left text at 10 that measures 40 is 45
    // wide, so the relation goes to 55; if that is 20 wide, the right text goes to 81.
    relation->setX(left->x() + left->width());
    right->setX(relation->x() + relation->width() + 6);
}

void Menu::cancel() {
    m_table->setVisible(true);
    m_panel->setVisible(false);
    // Cleared before drawing, otherwise recompute() would return early and the table would keep
    // its old texts.
    m_deriveMode = false;
    drawConstraints();
}

void Menu::apply() {
    // The derive mode is still on here, so a CHANGE sent by these setters does not draw a
    // half-replaced set of rows.
    for (std::size_t k = 0; k < m_derived.size() && k < 3; ++k)
        setRow(static_cast<int>(k) + 3, m_derived[k]);
    for (int n : {1, 2, 6})
        m_rows[n - 1].check->setSelected(false);
    m_deriveMode = false;
    m_table->setVisible(true);
    m_panel->setVisible(false);
    // One drawing with the mode off brings the new rows to the chart and their vertices back into
    // the table.
    drawConstraints();
}

} // namespace qzMathLinear
