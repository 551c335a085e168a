/*
 * Runs a module load as a chain: load() or loadBytes() posts a task to the clock, install() takes
 * the bundle from archive to document object, and finish() turns the outcome into an event. The
 * manifest and content change only when the whole chain succeeds, and before "complete" is
 * dispatched, so listeners can read them.
 */
#include "runtime/modules/ModuleLoader.h"

#include "runtime/assets/NameSpace.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/core/FileRead.h"
#include "runtime/modules/BundleArchive.h"
#include "runtime/modules/ModuleCode.h"

#include <filesystem>

namespace rt {

namespace fs = std::filesystem;

ModuleLoader::ModuleLoader(ModuleTarget& target, ModuleLoaderSettings settings)
    : m_target(target), m_settings(std::move(settings)) {}

// Compares resolved paths part by part: for the folder /opt/app, /opt/app/m/x gives "m/x" and is
// inside, while /opt/app2/x gives "../app2/x" and is outside. With no folder set, every path
// counts as outside, so load() demands a signature.
bool ModuleLoader::insideApplicationFolder(const std::string& path) const {
    if (m_settings.applicationFolder.empty()) return false;
    std::error_code ec;
    fs::path app = fs::weakly_canonical(m_settings.applicationFolder, ec);
    fs::path file = fs::weakly_canonical(path, ec);
    if (ec) return false;
    auto rel = file.lexically_relative(app);
    return !rel.empty() && *rel.begin() != "..";
}

void ModuleLoader::load(const std::string& path) {
    // The task captures a plain this, so it tests this weak pointer before touching the loader; if
    // the loader is gone by then, the task does nothing.
    std::weak_ptr<int> alive = m_alive;
    Clock::current().post([this, alive, path] {
        if (alive.expired()) return;
        // Whatever the path names, the load ends in "complete" or "ioError".
        auto bytes = readFileCapped(path, kMaxBundleFileBytes);
        if (!bytes) return fail("cannot open module file " + rt::quoted(path) + " (" + bytes.error() + ")");
        finish(*bytes, !insideApplicationFolder(path), rt::quoted(path));
    });
}

void ModuleLoader::loadBytes(Bytes bytes) {
    std::weak_ptr<int> alive = m_alive;
    Clock::current().post([this, alive, bytes = std::move(bytes)] {
        if (alive.expired()) return;
        finish(bytes, true, "bytes");
    });
}

void ModuleLoader::finish(const Bytes& bytes, bool mustVerify, const std::string& origin) {
    auto loaded = install(bytes, mustVerify, origin);
    if (!loaded) return fail(loaded.error());
    m_manifest = loaded->first;
    m_content = std::move(loaded->second);
    dispatchEvent(Event(Event::COMPLETE));
}

// Errors are built with rt::fail because an unqualified fail() would name the member that
// dispatches the event; finish() does that once for the whole chain.
Result<std::pair<BundleManifest, std::shared_ptr<DisplayObject>>>
ModuleLoader::install(const Bytes& bytes, bool mustVerify, const std::string& origin) {
    // Nothing of an outside bundle is inflated into memory before its signature verifies.
    auto archive = BundleArchive::open(bytes);
    if (!archive) return rt::fail(archive.error() + " (" + origin + ")");
    if (mustVerify)
        if (auto verified = archive->verify(m_settings.publisherKey); !verified)
            return rt::fail(verified.error() + " (" + origin + ")");
    auto bundle = archive->read();
    if (!bundle) return rt::fail(bundle.error() + " (" + origin + ")");
    // Tested before the code is mapped, because dlopen already runs static initialisers and loaded
    // code is never unloaded.
    if (bundle->manifest.abi != kModuleAbiVersion)
        return rt::fail("module was built for another runtime version (" + origin + ")");

    auto code = ModuleCode::load(bundle->code, bundle->manifest.package);
    if (!code) return rt::fail(code.error() + " (" + origin + ")");

    // A bundle that fails from here on takes back every class and asset it registered, so the
    // next bundle defining the same names runs its own code.
    NameSpace& names = m_target.nameSpace();
    auto checkpoint = names.checkpoint();
    auto refuse = [&](const std::string& reason) {
        names.rollback(checkpoint);
        return rt::fail(reason);
    };
    // The manifest reference points into this function's own bundle, so module code must copy
    // whatever it needs after registration.
    ModuleContext context{names, bundle->manifest, ModuleServices::current()};
    try {
        code->registerInto(context);
    } catch (...) {
        return refuse("module registration failed (" + origin + ")");
    }
    if (auto assets = m_target.registerAssets(bundle->assets, origin); !assets) return refuse(assets.error());

    std::shared_ptr<DisplayObject> document;
    try {
        document = m_target.createDocument(bundle->manifest.documentClass);
    } catch (...) {
        // A throwing constructor and a null document end in the same refusal and rollback.
        document = nullptr;
    }
    if (!document)
        return refuse("module document class " + bundle->manifest.documentClass + " cannot be created");
    return std::make_pair(bundle->manifest, std::move(document));
}

void ModuleLoader::fail(const std::string& reason) {
    debug("module load failed: " + reason);
    dispatchEvent(TextEvent(TextEvent::IO_ERROR, reason));
}

} // namespace rt
