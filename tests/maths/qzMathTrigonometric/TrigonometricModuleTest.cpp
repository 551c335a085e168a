// Both bundles of the trigonometric tool loaded as the shelf loads them, shown under a host, with
// the edition's library on screen, and left through the close dialog.
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageInput.h"
#include "runtime/modules/ModuleLoader.h"
#include "runtime/modules/NameSpaceModuleTarget.h"
#include "runtime/modules/StandardFactories.h"
#include "runtime/text/TextField.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/HostStub.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct EditionCase {
    const char* package;
    const char* title;
};

// The first descendant of that name, depth first.
std::shared_ptr<rt::DisplayObject> find(const std::shared_ptr<rt::DisplayObject>& from,
                                        const std::string& name) {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(from.get());
    if (!container) return nullptr;
    for (const auto& child : container->childList()) {
        if (child->name() == name) return child;
        if (auto found = find(child, name)) return found;
    }
    return nullptr;
}

class TrigonometricModule : public ::testing::TestWithParam<EditionCase> {
protected:
    TrigonometricModule() {
        rt::installStandardFactories(names);
        stage->addChild(host);
        rt::ModuleLoader loader(target, {KESTROVA_CONTENT_DIR, {}});
        loader.load((std::filesystem::path(KESTROVA_CONTENT_DIR) / "modules" /
                     (std::string(GetParam().package) + ".kmod"))
                        .string());
        clock.advance(0);
        module = loader.content();
        if (!module) return;
        host->addChild(module);
        clock.advance(50);
    }
    void click(const std::shared_ptr<rt::DisplayObject>& o) {
        ASSERT_TRUE(o);
        rt::test::clickCentre(input, *stage, *o);
        clock.advance(50);
    }

    rt::VirtualClock clock;
    rt::ClockScope clockScope{clock};
    rt::test::DebugCapture debug;
    rt::NameSpace names;
    rt::NameSpaceModuleTarget target{names};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 768, clock);
    rt::StageInput input{stage};
    std::shared_ptr<rt::test::TestHost> host = std::make_shared<rt::test::TestHost>();
    std::shared_ptr<rt::DisplayObject> module;
};

TEST_P(TrigonometricModule, ShowsTheEditionsScreenAndLeavesThroughTheCloseDialog) {
    ASSERT_TRUE(module) << "the bundle loads";
    auto title = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(find(module, "title"));
    ASSERT_TRUE(title);
    auto titleText = std::dynamic_pointer_cast<rt::TextField>(title->getChildAt(title->numChildren() - 1));
    ASSERT_TRUE(titleText);
    EXPECT_EQ(titleText->text(), GetParam().title);
    auto tipText = std::dynamic_pointer_cast<rt::TextField>(find(find(module, "tip1"), "text"));
    ASSERT_TRUE(tipText);
    EXPECT_EQ(tipText->text(), "(0°,0)");
    for (const auto& line : debug.lines())
        EXPECT_EQ(line.find("BaseScene:"), std::string::npos) << line;

    click(find(module, "close"));
    click(find(module, "yes"));
    EXPECT_EQ(host->backs, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, TrigonometricModule,
                         ::testing::Values(EditionCase{"qzMathTrigonometric", "Trigonometric graphs"},
                                           EditionCase{"qzMathTrigonometric_ce", "三角函數圖像"}),
                         [](const auto& edition) { return std::string(edition.param.package); });

} // namespace
