#include "runtime/modules/ModuleLoader.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/modules/ModuleCode.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rt {

namespace fs = std::filesystem;

ModuleLoader::ModuleLoader(ModuleTarget& target, ModuleLoaderSettings settings)
    : m_target(target), m_settings(std::move(settings)) {}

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
    std::weak_ptr<int> alive = m_alive;
    Clock::current().post([this, alive, path] {
        if (alive.expired()) return;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            fail("cannot open module file " + path);
            return;
        }
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        finish(bytes, !insideApplicationFolder(path), path);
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
    std::string error;
    auto bundle = Bundle::read(bytes, error);
    if (!bundle) return fail(error + " (" + origin + ")");
    if (mustVerify && !bundle->verify(m_settings.publisherKey))
        return fail("module signature does not verify (" + origin + ")");
    if (bundle->manifest.abi != kModuleAbiVersion)
        return fail("module was built for another runtime version (" + origin + ")");

    ModuleCode code = ModuleCode::load(bundle->code, bundle->manifest.package, error);
    if (!code.valid()) return fail(error + " (" + origin + ")");
    ModuleContext context{m_target.nameSpace(), bundle->manifest};
    try {
        code.registerInto(context);
    } catch (...) {
        return fail("module registration failed (" + origin + ")");
    }
    if (!m_target.registerAssets(bundle->assets, origin, error)) return fail(error);

    std::shared_ptr<DisplayObject> document;
    try {
        document = m_target.createDocument(bundle->manifest.documentClass);
    } catch (...) {
        document = nullptr;
    }
    if (!document)
        return fail("module document class " + bundle->manifest.documentClass + " cannot be created");
    m_manifest = bundle->manifest;
    m_content = std::move(document);
    dispatchEvent(Event(Event::COMPLETE));
}

void ModuleLoader::fail(const std::string& reason) {
    debug("module load failed: " + reason);
    dispatchEvent(TextEvent(TextEvent::IO_ERROR, reason));
}

} // namespace rt
