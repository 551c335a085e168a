#include "maths/qzMath/BaseSprite.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/Helper.h"
#include "runtime/core/Debug.h"

#include <exception>

namespace qzMath {

BaseSprite::BaseSprite(AppLib::SceneClass scene, ToolSettings settings)
    : _scene(std::move(scene)), _settings(std::move(settings)) {
    // The listener stays for the object's whole life: every show starts the tool again.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &BaseSprite::onAddedToStage);
}

BaseSprite::~BaseSprite() { AppLib::G::releaseIfRootGone(); }

void BaseSprite::onAddedToStage(rt::Event& event) {
    if (event.target() == this) start();
}

void BaseSprite::start() {
    // Config.isTablet is constant: the desktop branch (stage alignment, window minimum) never runs.
    Config::apply(_settings);
    AppLib::Helper::clearContainer(this);
    AppLib::G::init(Config::width, Config::height, self<rt::DisplayObjectContainer>(), false);
    try {
        AppLib::G::switchScene(_scene);
    } catch (const std::exception& e) {
        rt::debug("BaseSprite: the scene " + rt::quoted(_scene.name) + " failed to build: " + e.what());
    }
}

} // namespace qzMath
