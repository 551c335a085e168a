// The controls' tests (and the statistics fields') share a tool root on the stage (G's root) and the
// controls' fixture library, read as a tool of type 3.
#pragma once

#include "tests/maths/support/MathsHarness.h"

#include "maths/AppLib/Helper.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

#include <filesystem>
#include <memory>
#include <string>

namespace mathstest {

class ControlsScene : public MathsScene {
protected:
    // The fixture beside this header's folder, wherever the repository is.
    ControlsScene()
        : ControlsScene(
              (std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "controls")
                  .string(),
              3) {}
    // Another library folder, read as a tool of that type.
    ControlsScene(const std::string& folder, int type) : MathsScene(folder) {
        qzMath::Config::apply({type, false, {}, {}});
        host->addChild(root);
        AppLib::G::init(1024, 768, root);
    }

    // A clip of the fixture's symbol, placed on the tool root.
    std::shared_ptr<rt::MovieClip> place(const std::string& base, double x, double y) {
        auto clip = AppLib::Helper::createClip(qzMath::Config::getClassname(base));
        clip->setX(x);
        clip->setY(y);
        root->addChild(clip);
        return clip;
    }
    // A press and release at a stage point.
    void click(double x, double y) {
        input.move(x, y);
        input.press(x, y);
        input.release(x, y);
    }
    // The user replaces the field's text (an empty text: deletes it) with the field in focus.
    void type(const std::shared_ptr<rt::TextField>& field, const std::string& text) {
        stage->setFocus(field);
        field->setSelection(0, field->length());
        if (text.empty())
            field->handleKey(rt::Keys::BACKSPACE, 0);
        else
            field->typeText(text);
    }
    void key(unsigned code) {
        input.keyDown(code);
        input.keyUp(code);
    }
    // The focus leaves the field.
    void leave() { stage->setFocus(nullptr); }
    // A filled square on the tool root that counts the clicks it takes.
    std::shared_ptr<rt::Sprite> pad(double x, double y, int& clicks) {
        auto p = std::make_shared<rt::Sprite>();
        p->graphics().beginFill(0x808080);
        p->graphics().drawRect(0, 0, 40, 40);
        p->graphics().endFill();
        p->setX(x);
        p->setY(y);
        p->addEventListener(rt::MouseEvent::CLICK, [&clicks](rt::Event&) { ++clicks; });
        root->addChild(p);
        return p;
    }
    // Counts the notifications of one type on a control.
    static void count(rt::EventDispatcher& control, const char* type, int& n) {
        control.addEventListener(type, [&n](rt::Event&) { ++n; });
    }

    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
};

} // namespace mathstest
