/*
 * Builds a dialog's symbol, centres it and lays a faint sheet behind it, then lets derived dialogs
 * attach click handlers to named parts. construct() has to run first, because onPartClick() looks
 * the parts up in the _ui that it creates.
 */
#include "maths/qzMath/BaseWin.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "maths/qzMath/Config.h"
#include "runtime/core/Debug.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace qzMath {

namespace {
constexpr double CLOSE_SHIFT_X = -40;
constexpr double CLOSE_SHIFT_Y = -10;
constexpr double CLOSE_SCALE = 3;
constexpr std::uint32_t BACKDROP_COLOR = 0xFFFFFF;
constexpr double BACKDROP_ALPHA = 0.1;
} // namespace

void BaseWin::construct() {
    _ui = AppLib::Helper::createClip(Config::getClassname(m_baseName, m_flag));
    addChild(_ui);
    const rt::Stage* stage = AppLib::G::stage();
    // Without a stage the design size held by G stands in, so the dialog can still be laid out.
    const double stageWidth = stage ? stage->stageWidth() : AppLib::G::width();
    const double stageHeight = stage ? stage->stageHeight() : AppLib::G::height();
    // Centres by size, taking the symbol's origin as its upper-left corner: 400 wide on a 1024
    // stage gives x = 512 - 200 = 312.
    _ui->setX(stageWidth / 2 - _ui->width() / 2);
    _ui->setY(stageHeight / 2 - _ui->height() / 2);

    auto backdrop = std::make_shared<rt::Sprite>();
    backdrop->setName("backdrop");
    backdrop->graphics().beginFill(BACKDROP_COLOR, BACKDROP_ALPHA);
    backdrop->graphics().drawRect(0, 0, stageWidth, stageHeight);
    backdrop->graphics().endFill();
    // Index 0 puts the sheet under _ui, which is already a child; on top it would take the clicks
    // meant for the dialog's parts.
    addChildAt(backdrop, 0);

    if (auto close = _ui->getChildByName("close")) {
        close->setX(close->x() + CLOSE_SHIFT_X);
        close->setY(close->y() + CLOSE_SHIFT_Y);
        close->setScaleX(CLOSE_SCALE);
        close->setScaleY(CLOSE_SCALE);
    }
}

void BaseWin::onPartClick(const std::string& part, std::function<void()> handler) {
    auto button = _ui->getChildByName(part);
    if (!button) {
        rt::debug(AppLib::Helper::getClassName(*this) + ": the dialog has no part " + rt::quoted(part));
        return;
    }
    button->addEventListener(rt::MouseEvent::CLICK, *this, [this, handler](rt::Event&) {
        // The handler may take this dialog off its scene, which may hold the last reference.
        auto keep = self();
        handler();
    });
}

} // namespace qzMath
