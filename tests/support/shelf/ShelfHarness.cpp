/*
 * Builds a private application folder with the host's art, starts the main document there on fake
 * services, and leaves each later step to the caller. Stored values and the catalogue can be
 * written before start(). After it, frame() runs display frames while turn() and wait() advance
 * the virtual clock, and runToShelf() strings these steps together.
 */
#include "tests/support/shelf/ShelfHarness.h"

#include "shelf/host/HostEnvironment.h"
#include "shelf/program/ShelfClasses.h"

#include "runtime/display/FrameLoop.h"
#include "runtime/modules/StandardFactories.h"

#include <fstream>
#include <unistd.h>

namespace shelf::test {

std::string catalogue(const std::string& rootAttributes, const std::string& entries) {
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<list welcomeback=\"") + WELCOME_BACK +
           "\" welcomemid=\"" + WELCOME_MID + "\" urlschema=\"kestrova\" kestrovauid=\"sample\" " +
           rootAttributes + ">\n" + entries + "</list>\n";
}

ShelfHarness::ShelfHarness() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-shelf-XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_root = pattern;
    fakes = rt::makeFakeServices(m_root);
    // Must exist before the copy below, which creates the "shelf" folder but not its parents.
    std::filesystem::create_directories(application());
    std::filesystem::create_directories(fakes.folders->storageFolder());
    std::filesystem::copy(std::filesystem::path(KESTROVA_SOURCE_DIR) / "content" / "shelf",
                          application() / "shelf", std::filesystem::copy_options::recursive);
    rt::installStandardFactories(names);
    stage->setFrameRate(0);
}

ShelfHarness::~ShelfHarness() {
    // Empties the stage while the clock and the fakes, which are members too, are still alive.
    if (stage) stage->removeChildren();
    std::filesystem::remove_all(m_root);
}

void ShelfHarness::writeCatalogue(const std::string& text) {
    std::ofstream(application() / "gamelist.xml") << text;
}

void ShelfHarness::store(const std::string& key, const std::string& value) {
    fakes.stores->open("lumra")->set(key, value);
}

std::optional<std::string> ShelfHarness::stored(const std::string& key) {
    return fakes.stores->open("lumra")->get(key);
}

bool ShelfHarness::start() {
    // With pictureFiles set, the fake source gets no loads.
    HostEnvironment environment{shell::ShellContext{clock, fakes.services, stage, names},
                                pictureFiles ? pictureFiles : std::shared_ptr<PictureSource>(pictures)};
    registerShelfClasses(environment);
    if (!loadShelfLibrary(environment)) return false;
    main = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(createMainDocument(environment));
    if (!main) return false;
    stage->addChild(main);
    frame();
    frame();
    host = std::dynamic_pointer_cast<kestrovacore>(main->getChildByName("kestrovacore"));
    return host != nullptr;
}

void ShelfHarness::frame() { rt::FrameLoop::instance().runFrame(); }

bool ShelfHarness::accept() {
    auto view = agreementView();
    if (!view) return false;
    view->navigate(fakes.services.settings.acceptSentinel);
    return true;
}

// The flag is set first because load() checks it when called: a load made earlier stays unanswered
// until a test completes it by hand. Of each pair of turns, the second runs what the first one
// posted.
void ShelfHarness::runToShelf() {
    pictures->automatic = true;
    if (!util_agreed()) accept();
    turn();
    turn();
    wait(3000);
    turn();
    turn();
}

} // namespace shelf::test
