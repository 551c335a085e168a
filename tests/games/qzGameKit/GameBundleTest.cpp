// The kit linked into a bundle as a game links it: the wrapper is the document class, its class
// prefix is the package and "_", it starts on being added and leaves through its close button.
#include "GameKitScene.h"

#include "runtime/modules/ModuleLoader.h"
#include "runtime/modules/NameSpaceModuleTarget.h"

namespace {

using gamekittest::GameKitScene;

class GameBundle : public GameKitScene {
protected:
    rt::NameSpace names;
    rt::NameSpaceModuleTarget target{names};
    GameBundle() { rt::installStandardFactories(names); }
};

TEST_F(GameBundle, TheWrapperStartsOnBeingAddedAndLeavesThroughItsCloseButton) {
    rt::ModuleLoader loader(target, {KIT_CONTENT_DIR, {}});
    bool done = false;
    loader.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { done = true; });
    loader.load(std::string(KIT_CONTENT_DIR) + "/modules/qz_kit.kmod");
    clock.advance(0);
    ASSERT_TRUE(done);
    EXPECT_EQ(loader.width(), 800);
    EXPECT_EQ(loader.height(), 600);
    auto wrapper = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(loader.content());
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->className(), "QZChange_MagicBoxMain");
    EXPECT_EQ(wrapper->numChildren(), 0);
    // The shelf's probe finds no init.
    EXPECT_EQ(dynamic_cast<rt::ContentDocument*>(wrapper.get()), nullptr);

    auto host = std::make_shared<physicstest::TestHost>();
    stage->addChild(host);
    host->addChild(wrapper);
    ASSERT_EQ(wrapper->numChildren(), 2); // "qz_kit_MagicGameMc" and the close button
    EXPECT_TRUE(find(wrapper, "scorePanel"));
    clock.advance(3000); // the intro voice ends
    click(*wrapper->getChildByName("closeBtn"));
    EXPECT_EQ(host->backs, 1);
    EXPECT_EQ(wrapper->parent(), nullptr);
    EXPECT_EQ(wrapper->numChildren(), 0);
}

} // namespace
