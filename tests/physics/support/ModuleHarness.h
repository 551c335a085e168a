// What the module tests of the physics packages share: the shelf's side of the content contract, a
// finder of parts by name, a click at a part's centre, the loading of a module bundle as the shelf loads
// it, and the stage a module test shows its bundle on.
#pragma once

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/ContentContract.h"
#include "runtime/modules/ModuleLoader.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/modules/StandardFactories.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/HostStub.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace physicstest {

using rt::test::clickCentre;
using rt::test::TestHost;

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

// A 1024 x 768 stage on the virtual clock with a host on it and the debug lines captured, on which a
// module test's fixture loads and shows its bundle.
class ModuleStage {
protected:
    ModuleStage() {
        rt::installStandardFactories(names);
        stage->addChild(host);
    }

    // Loads contentDir/modules/<package>.kmod as the shelf loads it and shows it under the host.
    void loadAndShow(const std::string& contentDir, const std::string& package) {
        module = loadModuleBundle(target, clock, contentDir, package);
        if (module) showModule(*host, module, clock);
    }
    // Clicks the centre of the module's first part of that name.
    void click(const std::string& name) {
        auto o = findDescendant(module, name);
        ASSERT_TRUE(o) << name;
        clickCentre(input, *stage, *o);
    }
    bool shown(const std::string& name) const { return findDescendant(module, name)->visible(); }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    rt::NameSpaceModuleTarget target{names};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<rt::MovieClip> module;
};

} // namespace physicstest
