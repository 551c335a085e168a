// The stem chart; see StemDiagram.h.
#include "maths/dispersion/view/StemDiagram.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/dispersion/model/ChartLayout.h"
#include "maths/dispersion/view/ChartDrawing.h"
#include "maths/dispersion/view/Stat.h"
#include "maths/dispersion/view/StatisticsHost.h"
#include "runtime/core/DecimalText.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace dispersion {

namespace {

// The x of the vertical line between stems and leaves; the title is centred on it and the lengths
// of leaf rows are measured from it.
constexpr double kCentre = 326;
constexpr double kTitleTop = 80;
constexpr double kTitleSize = 26;
constexpr double kHeadSize = 19;
constexpr double kHeadGap = 20; // the stem heading's right edge, and the stems' centre, left of the line
constexpr double kLeafHeadX = 346;
// Ten units right of the centre line; leafRun() and draw() both start a row here.
constexpr double kFirstLeaf = 336;
constexpr double kLeafGap = 10;
constexpr double kNumberSize = 17;
constexpr double kRuleLeft = 211;
constexpr double kRuleOver = 50;
constexpr double kRuleTop = 125;
constexpr double kDesignHeight = 768;

// The rows whose top lies above the bottom of the design area: nothing below it shows.
std::size_t shownRows() {
    // The design height stands in while G reports no height. The maximum with 0 keeps a very low
    // screen from giving a negative number to the unsigned cast, so at least one row is built.
    const double height = AppLib::G::height() > 0 ? AppLib::G::height() : kDesignHeight;
    return static_cast<std::size_t>(std::max(0.0, std::floor((height - kStemRule) / kStemRow))) + 1;
}

// How far the leaves of a row reach right of the centre line.
double leafRun(const std::vector<double>& leaves, const std::string& font) {
    // Must add up as the leaf loop in draw() does, gap after the last leaf included. Two leaves 9
    // wide give 10 + 19 + 19 = 48. The text fields made here are only measured, not shown.
    double run = kFirstLeaf - kCentre;
    for (double leaf : leaves)
        run += Diagram::createText(rt::shortestDecimal(leaf), font, kNumberSize, chart::kLeaf)->width() +
               kLeafGap;
    return run;
}

} // namespace

StemDiagram::StemDiagram(std::shared_ptr<rt::MovieClip> ui, std::shared_ptr<OptionsMenu> menu)
    : Diagram(std::move(ui), std::move(menu)) {
    // A container of its own lets each redraw empty the drawing without touching the view clip's
    // other children.
    _container = std::make_shared<rt::Sprite>();
    _ui->addChild(_container);
    _ui->setVisible(false);
}

// Copies the first set out of the snapshot, has workingSets() apply the manipulation, updates the
// table from the result and then redraws. The copy leaves the snapshot itself unchanged.
void StemDiagram::setStemOptions(const StemOptions& options) {
    _stemOptions = options;
    DataSet first;
    // Without a snapshot, or with one that has no sets, the three lists stay empty. A missing name
    // or statistics row is replaced by a blank one, so that the lists keep the same length.
    if (const auto& data = Diagram::data(); data && !data->dataList.empty()) {
        first.names.push_back(data->names.empty() ? std::string() : data->names.front());
        first.dataList.push_back(data->dataList.front());
        first.statList.push_back(data->statList.empty() ? StatRow{} : data->statList.front());
    }
    // workingSets() takes the box and dot menu's options, so the two manipulation fields are
    // carried over and the others keep their defaults.
    ChartOptions operation;
    operation.maniType = options.maniType;
    operation.maniValue = options.maniValue;
    _working = workingSets(first, operation);
    // The rows are filled before the table is shown. When the table is off its old rows stay,
    // hidden. Without a host or a table the chart is still drawn.
    if (StatisticsHost* host = currentHost(); host && host->stat()) {
        if (options.showStat) host->stat()->setData(_working.names, _working.statList);
        host->stat()->setVisible(options.showStat);
    }
    AppLib::Helper::clearContainer(_container.get());
    _container->graphics().clear();
    // With no set the container stays empty, so the previous chart does not linger.
    if (!_working.dataList.empty()) draw(_working.names.front(), _working.dataList.front());
}

// Adds to the container without emptying it, so setStemOptions() has to clear it first. Headings,
// rows and lines are placed in that order, because the header rule's length depends on the
// measured rows.
void StemDiagram::draw(const std::string& name, const std::vector<double>& values) {
    const std::string font1 = chart::langText("font1"), font3 = chart::langText("font3");
    auto title = createText(name, chart::langText("font2"), kTitleSize, chart::kInk);
    // A title 100 wide starts at 326 - 50 = 276.
    title->setX(kCentre - title->width() / 2);
    title->setY(kTitleTop);
    _container->addChild(title);
    auto stemHead = createText(chart::langText("stem") + "(" + std::to_string(_stemOptions.units) + ")",
                               font3, kHeadSize, chart::kStem);
    stemHead->setX(kCentre - kHeadGap - stemHead->width());
    // Subtracting the text's height rests the bottom edge of the heading on the header rule; the
    // leaf heading does the same.
    stemHead->setY(kStemRule - stemHead->height());
    _container->addChild(stemHead);
    auto leafHead = createText(chart::langText("leaf") + "(1)", font3, kHeadSize, chart::kLeaf);
    leafHead->setX(kLeafHeadX);
    leafHead->setY(kStemRule - leafHead->height());
    _container->addChild(leafHead);

    const StemTable table = stemTable(values, _stemOptions.units, shownRows());
    double longest = 0;
    for (std::size_t n = 0; n < table.rows.size(); ++n) {
        const double top = kStemRule + kStemRow * static_cast<double>(n);
        auto stem = createText(rt::shortestDecimal(table.rows[n].stem), font1, kNumberSize, chart::kStem);
        stem->setX(kCentre - kHeadGap - stem->width() / 2);
        stem->setY(top);
        _container->addChild(stem);
        double x = kFirstLeaf;
        for (double value : table.rows[n].leaves) {
            auto leaf = createText(rt::shortestDecimal(value), font1, kNumberSize, chart::kLeaf);
            leaf->setX(x);
            leaf->setY(top);
            _container->addChild(leaf);
            x += leaf->width() + kLeafGap;
        }
        // x already includes the gap after the last leaf, as in leafRun(). A row without leaves
        // counts 336 - 326 = 10.
        longest = std::max(longest, x - kCentre);
    }
    // Rows past the design area are not built, but their leaves still measure the header rule.
    for (const auto& leaves : table.laterLeaves)
        longest = std::max(longest, leafRun(leaves, font1));

    auto rules = std::make_shared<rt::Shape>();
    auto& g = rules->graphics();
    g.lineStyle(chart::kLine, chart::kRule);
    g.moveTo(kRuleLeft, kStemRule);
    // The rule runs 50 past the longest row: with a longest row of 48 it ends at 326 + 48 + 50 =
    // 424.
    g.lineTo(kCentre + longest + kRuleOver, kStemRule);
    // When there are more rows than were built, the line runs one row further than the built ones:
    // a rowCount of 40 with 20 built rows gives 21, and the extra row height below makes 22. With
    // 5 rows, all built, it ends 6 row heights under the rule.
    const double rows = std::min(table.rowCount, static_cast<double>(table.rows.size()) + 1);
    g.moveTo(kCentre, kRuleTop);
    g.lineTo(kCentre, kStemRule + kStemRow * rows + kStemRow);
    _container->addChild(rules);
}

} // namespace dispersion
