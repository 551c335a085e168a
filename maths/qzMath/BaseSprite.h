// The document object of every maths tool, a clip as the name space makes every document. Each
// time it is added to the stage it starts afresh: it applies its tool's settings to Config, clears
// its children, points G at itself and has G build a new scene of its class. The host finds no
// public init and calls nothing on it.
#pragma once

#include "maths/AppLib/SceneBase.h"
#include "maths/qzMath/Config.h"
#include "runtime/display/MovieClip.h"
#include "runtime/modules/ContentContract.h"

#include <string>

namespace rt {
class Event;
}

namespace qzMath {

class BaseSprite : public rt::MovieClip, public rt::ContentDocument {
public:
    BaseSprite(AppLib::SceneClass scene, ToolSettings settings);
    // The scene that G holds for this document goes with it.
    ~BaseSprite() override;

    InitForm initForm() const override { return InitForm::None; }
    std::string className() const override { return "BaseSprite"; }

protected:
    // The start step. A scene that fails to build (a missing asset) leaves a debug line and what
    // was built of it; the failure goes no further.
    virtual void start();
    virtual void onAddedToStage(rt::Event& event);

    AppLib::SceneClass _scene;
    ToolSettings _settings;
};

} // namespace qzMath
