// The dot chart; see DotDiagram.h.
#include "maths/dispersion/view/DotDiagram.h"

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

constexpr double kLength = 888;
constexpr double kNameSize = 26;
constexpr double kGridHeight = 100;

} // namespace

DotDiagram::DotDiagram(std::shared_ptr<rt::MovieClip> ui, std::shared_ptr<OptionsMenu> menu)
    : Diagram(std::move(ui), std::move(menu)) {
    _title = _ui->getChild<rt::TextField>("title");
    if (!_title) throw std::runtime_error("the dot chart has no part title");
    // The title ignores the pointer, so it cannot take mouse events from what lies under it.
    _title->setMouseEnabled(false);
    _container = std::make_shared<rt::Sprite>();
    _ui->addChild(_container);
    _ui->setVisible(false);
}

void DotDiagram::setOptions(const ChartOptions& options) {
    // The base step comes first because the drawing below reads _options and _working, not the
    // argument.
    Diagram::setOptions(options);
    // Old child objects and the container's own vector drawing are separate, so both are cleared
    // before the redraw.
    AppLib::Helper::clearContainer(_container.get());
    _container->graphics().clear();
    _title->setText(_options.title);
    const ScaleAxis axis = scaleAxis(_options, kLength);
    const std::string font = chart::langText("font2");
    const std::size_t n = _working.dataList.size();
    for (std::size_t k = 0; k < n; ++k) {
        const double y = dotAxisY(k, n);
        // y grows downwards, so the grid's far end, 100 above the axis, is y - kGridHeight.
        chart::horizontalAxis(*_container, axis, y, _options.showGrid, y - kGridHeight);
        auto dots = std::make_shared<rt::Shape>();
        _container->addChild(dots);
        const std::vector<double>& values = _working.dataList[k];
        const std::vector<double> heights = dotHeights(values);
        // Equal values share an x and differ in height alone. heights is indexed like values, so
        // dotHeights must give one entry for each value.
        for (std::size_t i = 0; i < values.size(); ++i)
            chart::disc(dots->graphics(), axis.at(values[i]), y - heights[i], chart::kDotRadius, chart::kDot);
        // There may be fewer names than sets; a set past the end of the list gets an empty label.
        auto name = chart::embeddedText(k < _working.names.size() ? _working.names[k] : "", font, kNameSize,
                                        chart::kInk);
        // The label is centred one dot step above the axis line, at the x of axis.zero.
        chart::centreAt(*name, axis.zero, y - kDotStep);
        _container->addChild(name);
    }
}

} // namespace dispersion
