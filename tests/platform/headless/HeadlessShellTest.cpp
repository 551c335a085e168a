// The headless shell end to end: a test scene is shown, clicked, dumped and photographed.
#include "platform/headless/HeadlessShell.h"

#include "runtime/modules/ModuleServices.h"

#include "runtime/display/Sprite.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/services/FakeWebViewFactory.h"
#include "runtime/text/TextField.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// One click has three effects, each of which the first test looks for in the shell's output: a
// changed label, a web view and an opened link.
struct Scene {
    // A blue button that writes "clicked" into a label, and a link that hands a URL to the system.
    static void build(shell::ShellContext& c) {
        auto button = std::make_shared<rt::Sprite>();
        button->setName("button");
        button->graphics().beginFill(0x2F6FB3);
        button->graphics().drawRect(0, 0, 200, 100);
        button->setX(100);
        button->setY(100);
        auto label = std::make_shared<rt::TextField>();
        label->setName("label");
        label->setBox({0, 0, 300, 30});
        label->setText("waiting");
        label->setY(300);
        // The click comes after build has returned. The handler keeps a pointer to the services,
        // which must therefore outlive the button's listener.
        rt::Services* services = &c.services;
        button->addEventListener("click", [label, services](rt::Event&) {
            label->setText("clicked");
            auto view = services->webViews->createWebView();
            view->setViewport(rt::Rectangle{0, 0, 1024, 700});
            view->loadURL("http://page.test/");
            services->urlOpener->open("https://example.test/link");
        });
        c.stage->addChild(button);
        c.stage->addChild(label);
    }
};

class HeadlessShellTest : public ::testing::Test {
protected:
    // Tests in one process share this path, so TearDown has to empty it for the next one.
    fs::path dir = fs::temp_directory_path() / ("kestrova-headless-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir / "app"); }
    void TearDown() override { fs::remove_all(dir); }

    // Runs a script against the scene and returns all the shell's output, with the exit status in
    // the second argument. The function returns a value and so cannot use ASSERT: a script that
    // does not parse is recorded as a failure and an empty one is run in its place.
    std::string run(const std::string& text, int& status) {
        auto script = headless::parseScript(text);
        EXPECT_TRUE(script) << script.error();
        std::ostringstream out;
        headless::HeadlessOptions o{dir / "app", dir / "storage", "desktop", 1920, 1080};
        fs::create_directories(o.storageFolder);
        headless::HeadlessShell shell(o, out);
        status = shell.run(Scene::build, script ? *script : std::vector<headless::ScriptCommand>{});
        return out.str();
    }
};

TEST_F(HeadlessShellTest, ShowsClicksDumpsAndPhotographsTheScene) {
    std::string shot = (dir / "shot.png").string();
    int status = -1;
    // The point 150,150 lies inside the button's stage bounds, 100 to 300 across and 100 to 200
    // down. The tree is dumped on both sides of the click, so one output holds both states of the
    // label.
    std::string out = run("tree\nclick 150 150\nwait 100\ntree\nscreenshot " + shot + "\ndraw\n", status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(out.ends_with("\ndrawn\n")) << out;
    EXPECT_NE(
        out.find("button class=Sprite visible=1 x=100 y=100 width=200 height=100 stage=100,100,300,200\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("label class=TextField visible=1 x=0 y=300"), std::string::npos) << out;
    EXPECT_NE(out.find("text=\"waiting\""), std::string::npos);
    EXPECT_NE(out.find("text=\"clicked\""), std::string::npos);
    EXPECT_NE(out.find("open url=https://example.test/link\n"), std::string::npos);
    EXPECT_NE(out.find("webview url=http://page.test/ viewport=0,0,1024,700\n"), std::string::npos) << out;

    std::ifstream in(shot, std::ios::binary);
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = rt::decodeImage(png);
    // The image is dereferenced below, so a failed decode has to end the test here.
    ASSERT_TRUE(image);
    // The widened 16:9 area: 1024 x 768 design area plus the strips beside it.
    EXPECT_EQ(image->width(), 1365);
    // The 1920 x 1080 shape at a height of 768 gives 768 * 16 / 9 = 1365.33, which becomes 1365
    // whole pixels.
    EXPECT_EQ(image->height(), 768);
    // The button's blue, 170.67 pixels right of the design area's left edge in the picture.
    EXPECT_EQ(image->getPixel32(170 + 150, 150) & 0xFFFFFF, 0x2F6FB3u);
    // The design point 50,50 is left of and above the button, so the white background shows. The
    // mask drops the alpha byte.
    EXPECT_EQ(image->getPixel32(170 + 50, 50) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(HeadlessShellTest, DebugLinesAreTracedAndBadCommandsStopTheRun) {
    int status = -1;
    // Two kinds of failure: navigating without a web view is only traced and the run goes on,
    // while an unknown key ends it with status 1. The key name is checked when the command runs,
    // since run expects this script to parse.
    std::string out = run("web-navigate http://nowhere/\nkey Nope\ntree\n", status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("trace: web-navigate: no web view is shown\n"), std::string::npos) << out;
    EXPECT_NE(out.find("unknown key \"Nope\""), std::string::npos);
    EXPECT_EQ(out.find("button class="), std::string::npos) << "the run stops at the bad line";
}

TEST_F(HeadlessShellTest, TypedTextReachesTheFocusedFieldCharacterByCharacter) {
    // Five characters in ten UTF-8 bytes: one for h, two for the accented letter, one for the
    // space and three for each Chinese character. Splitting by bytes would break the last three
    // letters.
    auto script = headless::parseScript("type h\xC3\xA9 \xE4\xBD\xA0\xE5\xA5\xBD\n");
    ASSERT_TRUE(script) << script.error();
    std::ostringstream out;
    headless::HeadlessOptions o{dir / "app", dir / "storage", "desktop", 1920, 1080};
    fs::create_directories(o.storageFolder);
    headless::HeadlessShell shell(o, out);
    // The test keeps its own reference to the field so that it can read the text after the run.
    auto field = std::make_shared<rt::TextField>();
    int status = shell.run(
        [field](shell::ShellContext& c) {
            field->setType(rt::TextFieldType::Input);
            field->setBox({0, 0, 300, 30});
            c.stage->addChild(field);
            // The script never clicks, so the field has to be given the focus here for the typed
            // text to reach it.
            c.stage->setFocus(field);
        },
        *script);
    EXPECT_EQ(status, 0) << out.str();
    EXPECT_EQ(field->text(), "h\xC3\xA9 \xE4\xBD\xA0\xE5\xA5\xBD");
}

TEST_F(HeadlessShellTest, ModulesReachTheShellsClipboardSaveDialogAndMemory) {
    std::ostringstream out;
    headless::HeadlessShell shell({dir / "app", dir / "storage", "desktop", 1920, 1080}, out);
    // The shell is only constructed, not run: the services must be installed by then.
    const rt::ModuleServices& installed = rt::ModuleServices::current();
    EXPECT_EQ(installed.clipboard, shell.services().clipboard);
    EXPECT_EQ(installed.saveDialog, shell.services().saveDialog);
    EXPECT_EQ(installed.memory, shell.services().memory);
    // Two null pointers would also compare equal above, so this makes sure that the services
    // exist.
    EXPECT_TRUE(installed.clipboard && installed.saveDialog && installed.memory);
}

} // namespace
