// The box chart; see BoxDiagram.h.
#include "maths/dispersion/view/BoxDiagram.h"

#include "maths/AppLib/Helper.h"
#include "maths/dispersion/model/ChartLayout.h"
#include "maths/dispersion/view/ChartDrawing.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

#include <stdexcept>

namespace dispersion {

namespace {

// Draws one box-and-whisker glyph per data set on a shared scale and rebuilds the drawing each
// time options are set. setOptions passes the options to the base class, empties the container and
// then picks one of two drawing methods. Both add the axis first, then one shape for all boxes,
// then the names, which therefore lie on top. They differ in the title field, the axis length and
// the point mapping handed to drawBox.
constexpr double kHorizontalLength = 888;
constexpr double kVerticalLength = 426;
constexpr double kNameSize = 26;
constexpr double kGridOver = 35; // the grid reaches this far past the last box's lane

std::shared_ptr<rt::TextField> titleField(const rt::MovieClip& ui, const std::string& name) {
    auto field = ui.getChild<rt::TextField>(name);
    // A missing part stops the construction here, so the drawing methods can use both titles
    // without null tests.
    if (!field) throw std::runtime_error("the box chart has no part " + name);
    field->setMouseEnabled(false);
    return field;
}

// One box: whiskers and the box's long edges in black, then the quartile and median lines, then
// the end circles. point(along, across) turns the chart's two directions into x and y.
template <class Point> void drawBox(rt::Graphics& g, const BoxGlyph& box, Point point) {
    // The box takes up the space between box.edge and this line, with the whiskers running along
    // box.middle.
    const double far = box.edge + kBoxSide;
    auto line = [&](double a1, double c1, double a2, double c2) {
        const auto [x1, y1] = point(a1, c1);
        const auto [x2, y2] = point(a2, c2);
        g.moveTo(x1, y1);
        g.lineTo(x2, y2);
    };
    // The style must be set again for each box: all boxes share one Graphics, and the discs that
    // end a box leave it without a line style.
    g.lineStyle(chart::kLine, chart::kInk);
    line(box.min, box.middle, box.q1, box.middle);
    line(box.q1, box.edge, box.q3, box.edge);
    line(box.q1, far, box.q3, far);
    line(box.q3, box.middle, box.max, box.middle);
    g.lineStyle(chart::kLine, chart::kLowerQuartile);
    line(box.q1, box.edge, box.q1, far);
    g.lineStyle(chart::kLine, chart::kMedian);
    line(box.median, box.edge, box.median, far);
    g.lineStyle(chart::kLine, chart::kUpperQuartile);
    line(box.q3, box.edge, box.q3, far);
    // The circles come last so that they cover the whisker ends.
    const auto [minX, minY] = point(box.min, box.middle);
    chart::disc(g, minX, minY, chart::kEndRadius, chart::kMinimum);
    const auto [maxX, maxY] = point(box.max, box.middle);
    chart::disc(g, maxX, maxY, chart::kEndRadius, chart::kMaximum);
}

} // namespace

BoxDiagram::BoxDiagram(std::shared_ptr<rt::MovieClip> ui, std::shared_ptr<OptionsMenu> menu)
    : Diagram(std::move(ui), std::move(menu)) {
    // The parts are read through the inherited _ui because the ui parameter has already been moved
    // from.
    _title1 = titleField(*_ui, "title1");
    _title2 = titleField(*_ui, "title2");
    _container = std::make_shared<rt::Sprite>();
    _ui->addChild(_container);
    _ui->setVisible(false);
}

void BoxDiagram::setOptions(const ChartOptions& options) {
    // The base step has to come first, since the drawing methods read the inherited _options and
    // _working.
    Diagram::setOptions(options);
    // Each drawing adds new children, so without this step the former axis, boxes and names would
    // stay under the new ones.
    AppLib::Helper::clearContainer(_container.get());
    _container->graphics().clear();
    if (_options.vertical)
        drawVertical();
    else
        drawHorizontal();
}

void BoxDiagram::drawHorizontal() {
    _title1->setText(_options.title);
    _title1->setVisible(true);
    // The orientation can change from one call to the next, so the other direction's title has to
    // be hidden each time.
    _title2->setVisible(false);
    const ScaleAxis axis = scaleAxis(_options, kHorizontalLength);
    const double sets = static_cast<double>(_working.statList.size());
    // Smaller y is higher on the screen, so the grid's top is found by subtracting one kBoxStep
    // per set and then kGridOver from the axis.
    chart::horizontalAxis(*_container, axis, kBoxAxisY, _options.showGrid,
                          kBoxAxisY - kBoxStep * sets - kGridOver);
    const std::string font = chart::langText("font2");
    auto shape = std::make_shared<rt::Shape>();
    _container->addChild(shape);
    const auto glyphs = boxGlyphs(_working, axis, false);
    // Going backward affects only the stacking: the first set's box and name are drawn last and
    // lie over the others.
    for (auto it = glyphs.rbegin(); it != glyphs.rend(); ++it) {
        auto name = chart::embeddedText(it->name, font, kNameSize, chart::kInk);
        chart::centreAt(*name, it->nameX, it->nameY);
        _container->addChild(name);
        drawBox(shape->graphics(), *it, [](double along, double across) { return std::pair{along, across}; });
    }
}

void BoxDiagram::drawVertical() {
    _title2->setText(_options.title);
    _title2->setVisible(true);
    _title1->setVisible(false);
    const ScaleAxis axis = scaleAxis(_options, kVerticalLength);
    const double sets = static_cast<double>(_working.statList.size());
    chart::verticalAxis(*_container, axis, kBoxAxisX, kBoxAxisBottom, _options.showGrid,
                        kBoxAxisX + kBoxStep * sets + kGridOver);
    const std::string font = chart::langText("font2");
    auto shape = std::make_shared<rt::Shape>();
    _container->addChild(shape);
    for (const BoxGlyph& glyph : boxGlyphs(_working, axis, true)) {
        auto name = chart::embeddedText(glyph.name, font, kNameSize, chart::kInk);
        chart::centreAt(*name, glyph.nameX, glyph.nameY);
        _container->addChild(name);
        // The pair is swapped and nothing else is converted, so the glyph's along values serve
        // directly as y. The axis, in contrast, is given kBoxAxisBottom to measure from.
        drawBox(shape->graphics(), glyph, [](double along, double across) {
            return std::pair{across, along};
        });
    }
}

} // namespace dispersion
