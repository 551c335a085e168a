/*
 * Connects the shelf's class names to the code that builds them, loads the host's art into the
 * same name space, and creates the main document from it by name. Registration has to come before
 * createMainDocument, which relies on the "ShelfMain" entry.
 */
#include "shelf/program/ShelfClasses.h"

#include "shelf/host/kestrovacore.h"
#include "shelf/parts/filterBox.h"
#include "shelf/parts/filterboxItem.h"
#include "shelf/parts/gamebutton.h"
#include "shelf/program/ShelfMain.h"

#include "runtime/core/Debug.h"
#include "runtime/widgets/PushButton.h"
#include "runtime/widgets/ScrollPane.h"

namespace shelf {

void registerShelfClasses(const HostEnvironment& environment) {
    rt::NameSpace& names = environment.names();
    names.registerClass("ShelfMain", [environment] { return std::make_shared<ShelfMain>(environment); });
    names.registerClass("kestrovacore",
                        [environment] { return std::make_shared<kestrovacore>(environment); });
    names.registerClass<gamebutton>("gamebutton");
    // The factory keeps a reference to the name space, which must therefore outlive it; each box
    // later creates its rows from there.
    names.registerClass("filterBox", [&names] { return std::make_shared<filterBox>(names); });
    names.registerClass<filterboxItem>("filterboxItem");
    // The built-in widget fills in only when the name space has no asset of that name at this
    // moment, so one already present is kept.
    if (names.kindOf("ScrollPane") == rt::AssetKind::None) names.registerClass<rt::ScrollPane>("ScrollPane");
    if (names.kindOf("PushButton") == rt::AssetKind::None) names.registerClass<rt::PushButton>("PushButton");
}

bool loadShelfLibrary(const HostEnvironment& environment) {
    auto folder = environment.applicationFolder() / "shelf";
    rt::LoadResult result = environment.names().loadFolder(folder);
    if (!result.ok()) rt::debug("shelf: the host's art could not be loaded: " + result.error());
    return result.ok();
}

std::shared_ptr<rt::DisplayObject> createMainDocument(const HostEnvironment& environment) {
    auto main = environment.names().createDisplay("ShelfMain");
    // A failed creation is passed on as null, which the caller has to check.
    if (main) main->setName("main");
    return main;
}

} // namespace shelf
