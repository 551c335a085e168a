// Starts module loads for the launcher: by path (application folder) or from bytes (expansion
// folder). The runtime form wraps rt::ModuleLoader; tests put a fake in its place.
#pragma once

#include "runtime/modules/Bundle.h"
#include "runtime/modules/ModuleLoader.h"
#include "runtime/modules/NameSpaceModuleTarget.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class DisplayObject;
}

namespace shelf {

struct LoadedModule {
    std::shared_ptr<rt::DisplayObject> content; // the document object
    double width{0};                            // the stage size the module file declares
    double height{0};
};

class ModuleLoads {
public:
    // Called once, on a later turn: the module, or none after an input/output failure.
    using Done = std::function<void(std::optional<LoadedModule>)>;
    // Keeps a load going; dropping it abandons the load.
    using Handle = std::shared_ptr<void>;

    virtual ~ModuleLoads() = default;
    virtual Handle loadPath(const std::string& path, Done done) = 0;
    virtual Handle loadBytes(rt::Bytes bytes, Done done) = 0;
};

// Loads into the shared name space with rt::ModuleLoader; bytes and files outside the application
// folder must carry a signature that verifies against the publisher key.
class RuntimeModuleLoads : public ModuleLoads {
public:
    RuntimeModuleLoads(rt::NameSpace& names, rt::ModuleLoaderSettings settings);

    Handle loadPath(const std::string& path, Done done) override;
    Handle loadBytes(rt::Bytes bytes, Done done) override;

private:
    std::shared_ptr<rt::ModuleLoader> start(Done done);

    rt::NameSpaceModuleTarget m_target;
    rt::ModuleLoaderSettings m_settings;
};

} // namespace shelf
