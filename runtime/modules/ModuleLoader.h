// Loads a module bundle from a path or from bytes into the shared name space and creates its
// document object. Completion ("complete") or failure ("ioError", with the reason) arrives on a
// later loop turn. A bundle from outside the application folder, and any bundle given as bytes,
// runs only when its signature verifies against the publisher key.
#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Result.h"
#include "runtime/modules/Bundle.h"
#include "runtime/modules/ModuleTarget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace rt {

class DisplayObject;

// A bundle file larger than this is refused unread.
constexpr std::uint64_t kMaxBundleFileBytes = 256ull << 20;

struct ModuleLoaderSettings {
    std::string applicationFolder;
    Bytes publisherKey; // empty: no outside bundle verifies
};

class ModuleLoader : public EventDispatcher {
public:
    ModuleLoader(ModuleTarget& target, ModuleLoaderSettings settings);

    void load(const std::string& path);
    void loadBytes(Bytes bytes);

    std::shared_ptr<DisplayObject> content() const { return m_content; }
    double width() const { return m_manifest.width; }
    double height() const { return m_manifest.height; }
    const BundleManifest& manifest() const { return m_manifest; }

private:
    void finish(const Bytes& bytes, bool mustVerify, const std::string& origin);
    Result<std::pair<BundleManifest, std::shared_ptr<DisplayObject>>>
    install(const Bytes& bytes, bool mustVerify, const std::string& origin);
    void fail(const std::string& reason);
    bool insideApplicationFolder(const std::string& path) const;

    ModuleTarget& m_target;
    ModuleLoaderSettings m_settings;
    BundleManifest m_manifest;
    std::shared_ptr<DisplayObject> m_content;
    std::shared_ptr<int> m_alive{std::make_shared<int>(0)}; // expires with the loader
};

} // namespace rt
