// The launcher with the runtime's module loader on the real test bundle: an 800 x 600 module from
// the application folder, and a signed one read whole from the expansion folder.
#include "LaunchFixture.h"

#include "runtime/modules/StandardFactories.h"

#include <fstream>

namespace shelf::test {
namespace {

namespace fs = std::filesystem;

// Here the launcher uses the runtime's own loader, so the bundles must be real files in the two
// folders before a launch. A load ends on a later turn, which clock.advance(0) runs, and the
// result is read from the launcher's cache. No fake loader exists in these tests, so loads stays
// null.
class ShelfLaunchRealModule : public LaunchFixture {
protected:
    ShelfLaunchRealModule() {
        rt::installStandardFactories(host.names());
        std::ifstream key(TEST_PUBLIC_KEY_FILE);
        // Reads the key up to the first white space, and does so before the launcher is built.
        key >> fakes.services.settings.publisherKey;
        fs::create_directories(root / "application" / "modules");
        fs::create_directories(root / "obb" / "mods");
        fs::copy_file(fs::path(TEST_BUNDLE_DIR) / "kestrovaTest.kmod",
                      root / "application" / "modules" / "t.kmod");
        fs::copy_file(fs::path(TEST_BUNDLE_DIR) / "kestrovaTest.kmod", root / "obb" / "mods" / "t.kmod");
        std::ofstream(root / "obb" / "mods" / "bad.kmod") << "not a bundle";
        host.sdcard = (root / "obb").string();
        catalogue({{"app", "swf", "modules/t.kmod"},
                   {"sd", "swf", "sdcard/mods/t.kmod"},
                   {"bad", "swf", "sdcard/mods/bad.kmod"}});
        // Built without start(), which would put in the fake loader. The clip and the key listener
        // are therefore connected by hand, and the buttons are not wired.
        launcher = std::make_unique<Launcher>(host);
        host.clip->launcher = launcher.get();
        listenForKeys();
        launcher->ready();
    }
};

TEST_F(ShelfLaunchRealModule, AnApplicationModuleIsScaledTo1024By768UnderTheBars) {
    play(0);
    EXPECT_FALSE(launcher->cached(0)) << "the load completes on a later turn";
    clock.advance(0);
    auto doc = launcher->cached(0);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(shown(doc));
    // The bundle is 800 x 600, so both factors are 1.28.
    EXPECT_DOUBLE_EQ(doc->scaleX(), 1.28);
    EXPECT_DOUBLE_EQ(doc->scaleY(), 1.28);
    expectBarsOnTop();
    EXPECT_TRUE(backKey());
    EXPECT_FALSE(shown(doc));
}

TEST_F(ShelfLaunchRealModule, ExpansionModulesRunOnlyWhenTheirSignatureVerifies) {
    play(1);
    clock.advance(0);
    ASSERT_TRUE(launcher->cached(1));
    EXPECT_TRUE(shown(launcher->cached(1)));
    host.clip->doback();

    play(2);
    // The shelf is covered as soon as an expansion load begins, so the failure one turn later has
    // a cover to take away.
    EXPECT_TRUE(covered());
    clock.advance(0);
    EXPECT_FALSE(launcher->cached(2));
    EXPECT_TRUE(uncovered()) << "no empty cover stays after the failed load";
    EXPECT_FALSE(launcher->loaded());
}

} // namespace
} // namespace shelf::test
