// The statistics table; see Stat.h.
#include "maths/dispersion/view/Stat.h"

#include "maths/AppLib/Helper.h"
#include "maths/dispersion/model/TableLayout.h"
#include "maths/qzMath/Config.h"
#include "runtime/core/DecimalText.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

#include <stdexcept>

namespace dispersion {

namespace {

// Throws instead of returning null, so once the constructor has finished, _bg and _container are
// set.
std::shared_ptr<rt::MovieClip> part(const rt::MovieClip& clip, const std::string& name) {
    auto found = clip.getChild<rt::MovieClip>(name);
    if (!found) throw std::runtime_error("the table clip has no part " + name);
    return found;
}

// Also switches the mouse off on the field, so both the template field and the cells' numbers take
// no mouse events.
std::shared_ptr<rt::TextField> textPart(const rt::MovieClip& clip) {
    auto field = clip.getChild<rt::TextField>("text");
    if (!field) throw std::runtime_error("a table cell has no text part");
    field->setMouseEnabled(false);
    return field;
}

} // namespace

// The clip's y and the background's height are read once here, because setData() overwrites both;
// every rebuild starts from these originals, so repeated calls do not add up.
Stat::Stat(std::shared_ptr<rt::MovieClip> ui) : _ui(std::move(ui)) {
    _bg = part(*_ui, "bg");
    _container = part(*_ui, "container");
    _originY = _ui->y();
    _height = _bg->height();
    _ui->setVisible(false);
}

void Stat::setData(const std::vector<std::string>& names, const std::vector<StatRow>& statList) {
    AppLib::Helper::clearContainer(_container.get());
    // The shorter list decides: three names with two rows of numbers give two table rows. With no
    // sets the table is left empty but its frame is still fitted.
    const std::size_t sets = std::min(names.size(), statList.size());
    const TableFrame frame = tableFrame(_originY, _height, sets);
    _bg->setHeight(frame.height);
    _ui->setY(frame.y);
    const auto& lang = qzMath::Config::lang;
    const auto font = lang.find("font2");
    for (std::size_t k = 0; k < sets; ++k) {
        auto title = AppLib::Helper::createClip(qzMath::Config::getClassname("lib_stat_title"));
        title->setY(tableRowY(k));
        // The title clip's own field serves only as a template: it is emptied, and a new field
        // with the same box carries the name in the configured face.
        auto old = textPart(*title);
        old->setText("");
        auto name = std::make_shared<rt::TextField>();
        name->setBox({old->x(), old->y(), old->width(), old->height()});
        rt::TextFormat format;
        // Without a "font2" setting the format keeps its default font.
        if (font != lang.end()) format.font = font->second;
        format.size = 18;
        format.color = 0xFFFFFF;
        format.align = rt::TextFormatAlign::Center;
        name->setDefaultTextFormat(format);
        name->setEmbedFonts(true);
        name->setSelectable(false);
        name->setMouseEnabled(false);
        name->setText(names[k]);
        title->addChild(name);
        _container->addChild(title);
        for (std::size_t j = 0; j < StatCount; ++j) {
            auto cell = AppLib::Helper::createClip(qzMath::Config::getClassname(tableCellSymbol(k)));
            cell->setX(tableCellX(j));
            cell->setY(tableRowY(k));
            // The j-th cell shows the j-th number of the row, so the column order is that of
            // StatRow.
            textPart(*cell)->setText(rt::shortestDecimal(statList[k][j]));
            _container->addChild(cell);
        }
    }
}

void Stat::setVisible(bool on) { _ui->setVisible(on); }

bool Stat::isVisble() const { return _ui->visible(); }

} // namespace dispersion
