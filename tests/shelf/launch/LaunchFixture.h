// A host for the launcher built in code: a clip with the named parts, a catalogue, fake services on
// a virtual clock, fake module loads that a test completes or fails, and documents that record calls.
#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/core/DesignSize.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/ContentContract.h"
#include "runtime/services/FakeWebViewFactory.h"
#include "runtime/services/LocalFolders.h"
#include "runtime/services/Services.h"
#include "shelf/launch/Launcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace shelf::test {

// A document object with a chosen form of `init`, recording every call it gets.
class FakeDocument : public rt::MovieClip, public rt::ContentDocument {
public:
    // The form is fixed here, while the throw and closeViewer switches are plain fields to set
    // before the launcher starts the document.
    explicit FakeDocument(InitForm form = InitForm::WithParameter) : m_form(form) {}
    InitForm initForm() const override { return m_form; }
    void init() override {
        // Recorded before the throw, so a failed attempt still appears in calls.
        calls.push_back("init()");
        if (throwPlain) throw std::runtime_error("init");
    }
    void init(const std::string& param) override {
        calls.push_back("init(" + param + ")");
        if (throwWithParam) throw std::runtime_error("init(param)");
    }
    bool offersCloseViewer() const override { return closeViewerOffered; }
    void closeViewer() override { calls.push_back("closeViewer()"); }

    std::vector<std::string> calls;
    bool throwWithParam{false};
    bool throwPlain{false};
    bool closeViewerOffered{false};

private:
    InitForm m_form;
};

// Module loads that wait for the test: complete(i, ...) or fail(i) plays the loader's outcome,
// also for a load the launcher has abandoned (a loader that ignores the abandonment).
class FakeModuleLoads : public ModuleLoads {
public:
    // A load by path fills path and leaves bytes empty; a load from bytes does the reverse and
    // sets fromBytes.
    struct Request {
        std::string path;
        bool fromBytes{false};
        rt::Bytes bytes;
        Done done;
        // Weak, so that the record can see the launcher drop its handle without keeping the load
        // alive itself.
        std::weak_ptr<void> handle;
    };

    Handle loadPath(const std::string& path, Done done) override {
        return add({path, false, {}, std::move(done), {}});
    }
    Handle loadBytes(rt::Bytes bytes, Done done) override {
        return add({"", true, std::move(bytes), std::move(done), {}});
    }

    // The callback runs inside this call, so the launcher has reacted when it returns. w and h are
    // the module's own size, from which the launcher derives the scale: 800 x 600 gives 1.28. An
    // index with no request throws from at().
    void complete(std::size_t i, std::shared_ptr<rt::DisplayObject> doc, double w = rt::kDesignWidth,
                  double h = rt::kDesignHeight) {
        requests.at(i).done(LoadedModule{std::move(doc), w, h});
    }
    // An empty result is how a failed load is reported.
    void fail(std::size_t i) { requests.at(i).done(std::nullopt); }
    bool abandoned(std::size_t i) const { return requests.at(i).handle.expired(); }

    // Kept in the order of the calls and not erased, so an index names the same load for as long
    // as the launcher lives.
    std::vector<Request> requests;

private:
    Handle add(Request r) {
        auto handle = std::make_shared<int>(0);
        // The weak copy must be stored before r is moved into the list. The returned pointer is
        // then the one strong reference, and dropping it is what abandoned() detects. The int has
        // no meaning of its own.
        r.handle = handle;
        requests.push_back(std::move(r));
        return handle;
    }
};

// The host clip: modules reach the launcher through it, as they reach `kestrovacore`.
class FakeHostClip : public rt::MovieClip, public rt::ContentHost {
public:
    void doback() override {
        // The clip exists before start() builds a launcher; until then the calls do nothing.
        if (launcher) launcher->doback();
    }
    void gojump() override {
        if (launcher) launcher->gojump();
    }
    void goprev() override {
        if (launcher) launcher->goprev();
    }
    void gonext() override {
        if (launcher) launcher->gonext();
    }
    // Not owned; start() points it at the current launcher.
    Launcher* launcher{nullptr};
};

// The tests fill this by position, as in {"envelope", "swf", "modules/envelope.kmod", "",
// "decay"}, where the empty string holds the place of param. The order of the fields is therefore
// fixed, and a new one belongs at the end with a default so that shorter lists still compile.
struct EntrySpec {
    std::string gid;
    std::string gtype;
    std::string obj;
    std::string param{};
    std::string jump{};
    std::string hideback{};
};

// The answers come from public fields at the time of each call, so a test can change the selection
// between launches. The services are held by reference, which lets a test replace the fixture's
// fakes under the same host.
class FakeLaunchHost : public LaunchHost {
public:
    FakeLaunchHost(rt::FakeServices& fakes, std::shared_ptr<rt::Stage> stage)
        : m_fakes(fakes), m_stage(std::move(stage)) {}

    std::shared_ptr<rt::DisplayObjectContainer> hostClip() override { return clip; }
    // A view into items: refilling the catalogue can invalidate a span handed out earlier.
    std::span<const CatalogueItem> catalogue() const override { return items; }
    std::optional<CatalogueEntry> selectedEntry() const override {
        // An index outside the catalogue means nothing is selected: with six entries, -1 and 6
        // both give nullopt.
        if (selected < 0 || selected >= static_cast<int>(items.size())) return std::nullopt;
        return items[selected].ginfo;
    }
    std::string sdcardpath() const override { return sdcard; }
    PlatformClass platform() const override { return platformClass; }
    std::string urlschema() const override { return scheme; }
    // Computed from a fixed size, whatever size the stage has.
    WidenedLayout layout() const override { return WidenedLayout::compute(1920, 1080); }
    std::shared_ptr<rt::Stage> stage() override { return m_stage; }
    rt::Services& services() override { return m_fakes.services; }
    rt::NameSpace& names() override { return m_names; }

    std::shared_ptr<FakeHostClip> clip{std::make_shared<FakeHostClip>()};
    std::vector<CatalogueItem> items;
    int selected{0};
    std::string sdcard;
    PlatformClass platformClass{PlatformClass::Desktop};
    std::string scheme{"kestrova"};

private:
    rt::FakeServices& m_fakes;
    std::shared_ptr<rt::Stage> m_stage;
    rt::NameSpace m_names;
};

// Each test gets its own folder, clock, services, stage and host clip. The usual order is to fill
// the catalogue and host fields, call start(), act through play(), click() or the clip, then
// complete or fail entries of loads. The launcher reads the host and reports back through the
// clip, whose children and their visibility are what the helpers inspect.
class LaunchFixture : public ::testing::Test {
protected:
    LaunchFixture() {
        std::filesystem::create_directories(root / "application");
        host.clip->setName("host");
        for (const char* name :
             {"shelfcontrol", "mainmask", "blackmap1", "blackmap2", "blackmap3", "blackmap4", "htmlbar",
              "btnbarback", "btnbarhistory", "btnqr", "btnSnap", "btnplay"}) {
            auto part = std::make_shared<rt::MovieClip>();
            part->setName(name);
            // As start-up leaves them: the cover, the bars, the web bar and the snap button hidden.
            std::string n = name;
            part->setVisible(n == "shelfcontrol" || n == "btnqr" || n == "btnplay");
            host.clip->addChild(part);
        }
        stage->addChild(host.clip);
    }
    ~LaunchFixture() override {
        // The launcher goes while the host, the stage and the folder still exist.
        launcher.reset();
        std::error_code ec;
        // The form with an error code does not throw, and an exception leaving a destructor would
        // end the test program.
        std::filesystem::remove_all(root, ec);
    }

    void catalogue(const std::vector<EntrySpec>& specs) {
        host.items.clear();
        for (const auto& s : specs) {
            CatalogueItem item;
            item.ginfo.gid = s.gid;
            item.ginfo.gtype = s.gtype;
            item.ginfo.obj = s.obj;
            item.ginfo.param = s.param;
            item.ginfo.jumpg = s.jump;
            item.ginfo.hideback = s.hideback;
            // The size before the push is the entry's own position, so idx counts from 0.
            item.ginfo.idx = static_cast<int>(host.items.size());
            host.items.push_back(item);
        }
    }

    // Builds the launcher (after the catalogue and platform are set) and makes the shelf ready.
    Launcher& start(bool ready = true) {
        auto fake = std::make_unique<FakeModuleLoads>();
        // Taken before the move: the launcher owns the loader, and this pointer is valid only as
        // long as that launcher is.
        loads = fake.get();
        // The new launcher is built before the assignment destroys an old one, so a test that
        // starts again resets launcher first.
        launcher = std::make_unique<Launcher>(host, std::move(fake));
        host.clip->launcher = launcher.get();
        listenForKeys();
        launcher->wireButtons();
        if (ready) launcher->ready();
        return *launcher;
    }

    // The host's application-wide key-down handler forwards to the launcher.
    void listenForKeys() {
        // Removing the earlier listener keeps a second start() from forwarding each key twice.
        stage->removeListenersOf(keys);
        stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, keys, [this](rt::Event& e) {
            if (auto* key = dynamic_cast<rt::KeyboardEvent*>(&e); key && launcher) launcher->keyHandler(*key);
        });
    }

    // Plays the selected entry by calling the launcher directly, without a click on btnplay.
    void play(int idx) {
        host.selected = idx;
        launcher->dobtnplay();
    }
    // visible() and click() use the result unchecked, so the name must be one of the parts made in
    // the constructor.
    std::shared_ptr<rt::DisplayObject> part(const char* name) const {
        return host.clip->getChildByName(name);
    }
    bool visible(const char* name) const { return part(name)->visible(); }
    void click(const char* name) { part(name)->dispatchEvent(rt::MouseEvent(rt::MouseEvent::CLICK)); }
    // Dispatches the system Back key on the stage; returns whether the host consumed it.
    bool backKey() {
        rt::KeyboardEvent key(rt::KeyboardEvent::KEY_DOWN, rt::Keys::BACK);
        stage->dispatchEvent(key);
        // The same event object was dispatched, so it carries the handler's answer.
        return key.isDefaultPrevented();
    }
    int indexOf(const std::shared_ptr<rt::DisplayObject>& o) const {
        return host.clip->getChildIndex(o.get());
    }
    bool shown(const std::shared_ptr<rt::DisplayObject>& o) const { return o->parent() == host.clip.get(); }
    // The stacking rule: the bars are the top four, blackmap4 topmost, and a shown document just below.
    void expectBarsOnTop() const {
        // With n children the bars hold n - 4 to n - 1, which leaves n - 5 for a shown document.
        int n = host.clip->numChildren();
        EXPECT_EQ(host.clip->getChildAt(n - 1)->name(), "blackmap4");
        EXPECT_EQ(host.clip->getChildAt(n - 2)->name(), "blackmap3");
        EXPECT_EQ(host.clip->getChildAt(n - 3)->name(), "blackmap2");
        EXPECT_EQ(host.clip->getChildAt(n - 4)->name(), "blackmap1");
    }
    bool covered() const { return visible("mainmask") && visible("blackmap1") && visible("blackmap4"); }
    // Not the opposite of covered(): a half-covered state, such as the mask without the bars,
    // fails both.
    bool uncovered() const { return !visible("mainmask") && !visible("blackmap1") && !visible("blackmap4"); }

    // The order of these members matters: the clock comes before its scope and the stage, root
    // before the fakes, and fakes and stage before the host that refers to them. The launcher
    // comes after the host, so it is destroyed before it.
    rt::VirtualClock clock;
    rt::ClockScope scope{clock};
    // Process id and test name keep tests that run side by side out of each other's folders.
    std::filesystem::path root{std::filesystem::temp_directory_path() /
                               ("kestrova-launch-" + std::to_string(::getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name())};
    rt::FakeServices fakes{rt::makeFakeServices(root)};
    std::shared_ptr<rt::Stage> stage{std::make_shared<rt::Stage>(rt::kDesignWidth, rt::kDesignHeight, clock)};
    FakeLaunchHost host{fakes, stage};
    FakeModuleLoads* loads{nullptr};
    std::unique_ptr<Launcher> launcher;
    // The owner under which the key listener is registered, so that removeListenersOf can find it
    // again.
    rt::ListenerOwner keys;
};

} // namespace shelf::test
