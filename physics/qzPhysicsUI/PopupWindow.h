// A hidden, transparent layer that catches the pointer over the design area or the whole stage.
#pragma once

#include "runtime/display/Sprite.h"

namespace qzPhysicsUI {

class PopupWindow : public rt::Sprite {
public:
    PopupWindow() { setVisible(false); }

    // One alpha-0 rectangle centred on the origin: the stage's size on a stage, else 1024 by 768.
    void reFill();
    // Fills once, on the first show, then shows.
    void show();
    void hide() { setVisible(false); }

    std::string className() const override { return "PopupWindow"; }

private:
    bool isFill{false};
};

} // namespace qzPhysicsUI
