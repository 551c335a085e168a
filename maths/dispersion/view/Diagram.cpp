// The views' base; see Diagram.h.
#include "maths/dispersion/view/Diagram.h"

#include "maths/dispersion/view/Stat.h"
#include "maths/dispersion/view/StatisticsHost.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace dispersion {

// Holds the one snapshot of the process and turns it, with a menu's options, into what a chart
// draws. setData() stores the snapshot before it calls the menu, because setOptions() reads it
// from there.
std::optional<DataSet> Diagram::_data;

Diagram::Diagram(std::shared_ptr<rt::MovieClip> ui, std::shared_ptr<OptionsMenu> menu)
    : _ui(std::move(ui)), _menu(std::move(menu)) {}

void Diagram::setData(const DataSet& data) {
    _data = data;
    if (_menu) _menu->optionsChanged();
}

void Diagram::setOptions(const ChartOptions& options) {
    const DataSet empty;
    _working = workingSets(_data ? *_data : empty, options);
    // The scale is worked out from the working lists, so they come first. Later steps read
    // _options, not the argument: an interval of 5 there gives a tick value of 0.5.
    _options = scaledOptions(_working, options);
    if (StatisticsHost* host = currentHost(); host && host->stat()) {
        if (_options.showStat) host->stat()->setData(_working.names, _working.statList);
        host->stat()->setVisible(_options.showStat);
    }
    _unitValue = _options.interval / 10;
}

bool Diagram::isVisible() const { return _ui->visible(); }

void Diagram::setVisible(bool on) { _ui->setVisible(on); }

std::shared_ptr<rt::TextField> Diagram::createText(const std::string& text, const std::string& font,
                                                   double size, std::uint32_t colour) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.font = font;
    format.size = size;
    format.color = colour;
    format.align = rt::TextFormatAlign::Center;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setText(text);
    // Automatic sizing is on just long enough to measure the text; a field measured 40 wide then
    // gets a fixed box of 50.
    field->setAutoSize(rt::TextFieldAutoSize::Center);
    const double w = field->width() + 10, h = field->height() + 10;
    field->setAutoSize(rt::TextFieldAutoSize::None);
    field->setBox({0, 0, w, h});
    return field;
}

bool Diagram::checkSub(double value) { return _data ? dispersion::checkSub(*_data, value) : true; }

bool Diagram::checkDivide(double value) {
    // Without a snapshot only a zero divisor is refused.
    return _data ? dispersion::checkDivide(*_data, value) : value != 0;
}

} // namespace dispersion
