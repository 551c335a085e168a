// Launching, caching, showing and closing modules: the start probe, the cache, the cover and the
// frame bars, doback and the Back key, load errors and the launch that wins.
#include "LaunchFixture.h"

#include "shelf/launch/StartProbe.h"

#include <fstream>

namespace shelf::test {
namespace {

using Form = rt::ContentDocument::InitForm;

// The tests follow a module from play() or launchById through the pending load to its place under
// the bars, and out again by doback or Back. The cache is kept by catalogue position, while
// loaded() tells whether Back is armed, which already holds during a load. An index into
// loads->requests counts the loads actually asked for, so a launch from the cache does not advance
// it.
class ShelfLaunchModules : public LaunchFixture {
protected:
    ShelfLaunchModules() {
        // Entries 0 and 1 share one file but not their parameter, 4 has a kind the launcher does
        // not know, and 5 lives in the expansion folder with "sdcard" twice in its parameter.
        catalogue({{"decay", "swf", "modules/decay.kmod", "p-decay"},
                   {"decay2", "swf", "modules/decay.kmod", "p-second"},
                   {"envelope", "swf", "modules/envelope.kmod"},
                   {"site", "web", "https://example.org/"},
                   {"odd", "movie", "x"},
                   {"sd", "swf", "sdcard/mods/sd.kmod", "sdcard/a;sdcard/b"}});
    }
};

TEST(ShelfLaunchStartProbe, InitWithAndWithoutParameterAndAbsent) {
    struct Case {
        Form form;
        bool throwWithParam, throwPlain;
        std::vector<std::string> calls;
        bool offers;
    };
    // The last column is the return value, which tells whether the document has an init at all,
    // not whether it succeeded: when both forms throw it is still true. The call without a
    // parameter is a fallback, tried after the form with one has thrown.
    const Case cases[] = {
        {Form::WithParameter, false, false, {"init(p)"}, true},
        {Form::WithParameter, true, false, {"init(p)", "init()"}, true},
        {Form::WithParameter, true, true, {"init(p)", "init()"}, true}, // both fail: nothing leaves
        {Form::NoParameter, false, false, {"init()"}, true},
        {Form::NoParameter, false, true, {"init()"}, true},
        {Form::None, false, false, {}, false},
    };
    for (const auto& c : cases) {
        FakeDocument doc(c.form);
        doc.throwWithParam = c.throwWithParam;
        doc.throwPlain = c.throwPlain;
        EXPECT_EQ(startDocument(doc, "p"), c.offers);
        EXPECT_EQ(doc.calls, c.calls);
    }
    rt::MovieClip plain; // a document without the contract at all
    // The contract is looked for on the object at run time, so a plain clip is accepted and simply
    // not started.
    EXPECT_FALSE(startDocument(plain, "p"));
}

TEST_F(ShelfLaunchModules, LoadScalesAndShowsUnderTheBarsThenACacheHitReadsNoFile) {
    start();
    play(0);
    ASSERT_EQ(loads->requests.size(), 1u);
    EXPECT_EQ(loads->requests[0].path, (root / "application" / "modules/decay.kmod").string());
    EXPECT_TRUE(launcher->loaded());
    EXPECT_TRUE(uncovered()) << "an application-folder load leaves the shelf usable";

    auto doc = std::make_shared<FakeDocument>();
    loads->complete(0, doc, 800, 600);
    // 1024 / 800 and 768 / 600 both give 1.28.
    EXPECT_DOUBLE_EQ(doc->scaleX(), 1.28);
    EXPECT_DOUBLE_EQ(doc->scaleY(), 1.28);
    EXPECT_TRUE(covered());
    expectBarsOnTop();
    EXPECT_EQ(indexOf(doc), host.clip->numChildren() - 5);
    EXPECT_GT(indexOf(doc), indexOf(part("mainmask")));
    EXPECT_EQ(doc->calls, std::vector<std::string>({"init(p-decay)"}));
    EXPECT_EQ(launcher->param_v2(), "p-decay");

    host.clip->doback(); // the module's own close path
    EXPECT_FALSE(shown(doc));
    EXPECT_TRUE(uncovered());
    EXPECT_FALSE(launcher->loaded());
    expectBarsOnTop();

    play(0);
    EXPECT_EQ(loads->requests.size(), 1u) << "a cached position reads no file";
    EXPECT_TRUE(shown(doc));
    // The scale is set, not multiplied: applied twice it would be 1.6384.
    EXPECT_DOUBLE_EQ(doc->scaleX(), 1.28);
    // A module from the cache is started again with its parameter, just as after a load.
    EXPECT_EQ(doc->calls, std::vector<std::string>({"init(p-decay)", "init(p-decay)"}));
    expectBarsOnTop();
}

TEST_F(ShelfLaunchModules, AnExpansionModuleIsReadWholeAndOnlyTheFirstSdcardIsReplaced) {
    host.sdcard = (root / "obb").string();
    std::filesystem::create_directories(root / "obb" / "mods");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // play(5) reads them.
    std::ofstream(root / "obb" / "mods" / "sd.kmod") << "bundle bytes";
    start();
    play(5);
    ASSERT_EQ(loads->requests.size(), 1u);
    // The launcher reads an expansion file itself and hands over the bytes, while an application
    // file is passed on by its path.
    EXPECT_TRUE(loads->requests[0].fromBytes);
    EXPECT_EQ(std::string(loads->requests[0].bytes.begin(), loads->requests[0].bytes.end()), "bundle bytes");
    EXPECT_TRUE(covered()) << "an expansion load covers the shelf at once";
    expectBarsOnTop();
    auto doc = std::make_shared<FakeDocument>();
    loads->complete(0, doc);
    EXPECT_EQ(doc->calls, std::vector<std::string>({"init(file://" + host.sdcard + "/a;sdcard/b)"}));
}

TEST_F(ShelfLaunchModules, ASharedObjWhoseSecondLoadFailsShowsTheSharedObjectWithTheSecondParameter) {
    start();
    play(0);
    auto doc = std::make_shared<FakeDocument>();
    loads->complete(0, doc);
    host.clip->doback();
    play(1);
    ASSERT_EQ(loads->requests.size(), 2u) << "the second entry loads the same file for its own position";
    // With its own load failed, position 1 takes the object cached at position 0, which has the
    // same obj.
    loads->fail(1);
    EXPECT_TRUE(shown(doc));
    EXPECT_EQ(launcher->cached(1), doc);
    EXPECT_EQ(launcher->cached(0), doc);
    // The shared object gets the parameter of the entry launched now, not "p-decay" from its first
    // start.
    EXPECT_EQ(doc->calls.back(), "init(p-second)");
    EXPECT_EQ(launcher->currentidx(), 1);
}

TEST_F(ShelfLaunchModules, ALoadThatFailsWithNothingToReuseUncoversTheShelf) {
    // The folder is named but not created, so the expansion file of entry 5 cannot be opened.
    host.sdcard = (root / "obb").string();
    start();
    play(2);
    loads->fail(0);
    EXPECT_FALSE(launcher->loaded()) << "nothing is up, so Back must not be armed";
    EXPECT_TRUE(uncovered());
    EXPECT_FALSE(backKey());

    // An expansion file that cannot be read: nothing loads and no empty cover stays.
    play(5);
    // Still the one request of play(2): the read failed before the loader was asked.
    EXPECT_EQ(loads->requests.size(), 1u);
    EXPECT_FALSE(launcher->loaded());
    EXPECT_TRUE(uncovered());

    // The same failure from a module that is up leaves that module up, with Back armed.
    play(0);
    auto doc = std::make_shared<FakeDocument>();
    // Entry 5 made no request, so decay's load has index 1 and envelope's has index 2.
    loads->complete(1, doc);
    launcher->launchById("envelope");
    loads->fail(2);
    EXPECT_TRUE(shown(doc));
    EXPECT_TRUE(covered());
    EXPECT_TRUE(launcher->loaded());
}

TEST_F(ShelfLaunchModules, BackDuringAnApplicationFolderLoadCancelsIt) {
    start();
    play(0);
    // Back is consumed although no module shows yet, because the pending load has armed it.
    EXPECT_TRUE(backKey());
    clock.advance(0);
    EXPECT_TRUE(loads->abandoned(0));
    auto doc = std::make_shared<FakeDocument>();
    loads->complete(0, doc); // the loader reports all the same
    EXPECT_FALSE(shown(doc));
    // A result that comes after the cancel is dropped, not kept for the next launch.
    EXPECT_EQ(launcher->cached(0), nullptr);
    EXPECT_FALSE(launcher->loaded());
    EXPECT_FALSE(backKey());
}

TEST_F(ShelfLaunchModules, AModuleShownAfterTheWebBarClosedStillArmsBack) {
    start();
    launcher->LoadHTML("https://example.org/", "");
    launcher->launchById("decay"); // an invocation from the page: the page stays until the module shows
    // Closing the page disarms Back but leaves the module's load running, so showing the module
    // has to arm it again.
    click("btnbarback");
    EXPECT_FALSE(launcher->loaded());
    auto doc = std::make_shared<FakeDocument>();
    loads->complete(0, doc);
    EXPECT_TRUE(shown(doc));
    EXPECT_TRUE(launcher->loaded());
    EXPECT_TRUE(backKey());
    EXPECT_FALSE(shown(doc));
}

TEST_F(ShelfLaunchModules, TheLastLaunchWinsAndNothingIsCachedUnderAnotherPosition) {
    start();
    play(0);
    play(2);
    ASSERT_EQ(loads->requests.size(), 2u);
    auto first = std::make_shared<FakeDocument>();
    auto second = std::make_shared<FakeDocument>();
    loads->complete(0, first); // the earlier load reports after the later launch
    EXPECT_FALSE(shown(first));
    // Every position is checked, since the late result could be stored under its own entry or
    // under the one launched after it.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(launcher->cached(i), nullptr);
    loads->complete(1, second);
    EXPECT_TRUE(shown(second));
    EXPECT_EQ(launcher->cached(2), second);
    EXPECT_EQ(launcher->cached(0), nullptr);
    EXPECT_EQ(launcher->currentidx(), 2);

    // A web page opened while a module loads wins as well.
    host.clip->doback();
    play(0);
    play(3);
    // The first result for decay was dropped and not cached, so play(0) asked for the file again
    // as request 2.
    loads->complete(2, first);
    EXPECT_FALSE(shown(first));
    EXPECT_TRUE(fakes.webViews->last() && !fakes.webViews->last()->isDisposed());
}

TEST_F(ShelfLaunchModules, BackIsConsumedOnlyWhileSomethingIsShownAndCallsNothingOnTheModule) {
    start();
    EXPECT_FALSE(backKey());
    // A key other than Back must pass through unconsumed.
    rt::KeyboardEvent other(rt::KeyboardEvent::KEY_DOWN, rt::Keys::ESCAPE + 1);
    stage->dispatchEvent(other);
    EXPECT_FALSE(other.isDefaultPrevented());

    play(0);
    auto doc = std::make_shared<FakeDocument>();
    loads->complete(0, doc);
    EXPECT_TRUE(backKey());
    EXPECT_FALSE(shown(doc));
    EXPECT_TRUE(uncovered());
    // The one call is init from the start; Back removes the module without calling closeViewer()
    // or the like.
    EXPECT_EQ(doc->calls.size(), 1u) << "Back runs none of the module's own steps";
    EXPECT_FALSE(backKey());

    // doback with nothing shown still uncovers and disarms.
    host.clip->doback();
    EXPECT_TRUE(uncovered());
    EXPECT_FALSE(launcher->loaded());
}

TEST_F(ShelfLaunchModules, AnUnknownKindDoesNothing) {
    start();
    play(4);
    EXPECT_TRUE(loads->requests.empty());
    EXPECT_TRUE(fakes.webViews->created().empty());
    EXPECT_FALSE(launcher->loaded());
    // The entry becomes the current one before its kind is looked at, so even an unknown kind is
    // recorded.
    EXPECT_EQ(launcher->currentGameInfo()->gid, "odd");
}

TEST_F(ShelfLaunchModules, TheRecordedModuleIsClosedWhenTheTargetShowsAndDobackFallsBack) {
    start();
    play(0);
    auto decay = std::make_shared<FakeDocument>();
    decay->closeViewerOffered = true;
    loads->complete(0, decay);
    launcher->launchById("envelope"); // an invocation while decay is up records it
    EXPECT_EQ(launcher->lastgame(), decay);
    auto envelope = std::make_shared<FakeDocument>();
    loads->complete(1, envelope);
    // The target is ready at this point, so the old module stays on screen during the load and
    // leaves no gap.
    EXPECT_EQ(decay->calls.back(), "closeViewer()");
    EXPECT_FALSE(shown(decay));
    EXPECT_TRUE(shown(envelope));
    EXPECT_EQ(launcher->lastgame(), nullptr);
    expectBarsOnTop();

    // From the shelf the object at the current position is recorded although it is not shown: its
    // removal fails, the record stays, and doback removes the shown module by its second attempt.
    host.clip->doback();
    // decay is still cached from its first load, so it shows within this call and no request has
    // to be completed.
    launcher->launchById("decay");
    EXPECT_EQ(launcher->lastgame(), envelope);
    EXPECT_TRUE(shown(decay));
    EXPECT_EQ(launcher->lastgame(), envelope);
    host.clip->doback();
    EXPECT_FALSE(shown(decay));
    EXPECT_TRUE(uncovered());
}

} // namespace
} // namespace shelf::test
