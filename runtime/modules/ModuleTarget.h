// What the module loader needs from the place modules load into: somewhere to register a bundle's
// classes and assets, and a way to create its document object by class name.
#pragma once

#include "runtime/core/Result.h"
#include "runtime/modules/Bundle.h"

#include <memory>
#include <string>

namespace rt {

class DisplayObject;
class NameSpace;

class ModuleTarget {
public:
    virtual ~ModuleTarget() = default;
    virtual NameSpace& nameSpace() = 0;
    // Registers the bundle's asset library; a failure leaves nothing registered.
    virtual Result<void> registerAssets(const std::map<std::string, Bytes>& files,
                                        const std::string& origin) = 0;
    virtual std::shared_ptr<DisplayObject> createDocument(const std::string& className) = 0;
};

} // namespace rt
