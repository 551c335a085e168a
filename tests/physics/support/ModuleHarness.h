// What the module tests of the physics packages share: the shelf's side of the content contract, a
// finder of parts by name, a click at a part's centre, and the loading of a module bundle as the shelf loads
// it.
#pragma once

#include "runtime/core/Clock.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/ContentContract.h"
#include "runtime/modules/ModuleLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace physicstest {

// The shelf's side of the contract: doback() takes the module off and counts.
class TestHost : public rt::Sprite, public rt::ContentHost {
public:
    void doback() override {
        ++backs;
        removeChildren();
    }
    void gojump() override {}
    void goprev() override {}
    void gonext() override {}
    int backs{0};
};

// The first descendant of that name, breadth first (a list's display sits inside its control).
inline std::shared_ptr<rt::DisplayObject> findDescendant(const std::shared_ptr<rt::DisplayObject>& from,
                                                         const std::string& name) {
    std::vector<std::shared_ptr<rt::DisplayObject>> level{from};
    while (!level.empty()) {
        std::vector<std::shared_ptr<rt::DisplayObject>> next;
        for (const auto& o : level)
            if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(o.get()))
                for (const auto& child : c->childList()) {
                    if (child->name() == name) return child;
                    next.push_back(child);
                }
        level = std::move(next);
    }
    return nullptr;
}

// Loads contentDir/modules/<package>.kmod through the module loader on the virtual clock; null when
// the bundle gives no movie clip.
inline std::shared_ptr<rt::MovieClip> loadModuleBundle(rt::ModuleTarget& target, rt::VirtualClock& clock,
                                                       const std::string& contentDir,
                                                       const std::string& package) {
    rt::ModuleLoader loader(target, {contentDir, {}});
    bool done = false;
    loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { done = true; });
    loader.load((std::filesystem::path(contentDir) / "modules" / (package + ".kmod")).string());
    clock.advance(0);
    EXPECT_TRUE(done) << "the bundle loads";
    return std::dynamic_pointer_cast<rt::MovieClip>(loader.content());
}

// What the host does on each show: add the module, then init(); then 50 ms pass.
inline void showModule(rt::DisplayObjectContainer& host, const std::shared_ptr<rt::MovieClip>& module,
                       rt::VirtualClock& clock) {
    host.addChild(module);
    if (auto* doc = dynamic_cast<rt::ContentDocument*>(module.get())) doc->init();
    clock.advance(50);
}

// Moves to the centre of the object's bounds in the stage's space and presses and releases there.
inline void clickCentre(rt::StageInput& input, rt::DisplayObject& stage, const rt::DisplayObject& o) {
    rt::Rectangle r = o.getBounds(&stage);
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    input.move(x, y);
    input.press(x, y);
    input.release(x, y);
}

} // namespace physicstest
