// Loads a module's shared object from memory. Every load maps its own copy of the code, so two
// bundles built from one source keep separate class-level state. Code is never unloaded: objects
// created by it live as long as the program.
#pragma once

#include "runtime/core/Result.h"
#include "runtime/modules/Bundle.h"
#include "runtime/modules/ModuleEntry.h"

#include <string>

namespace rt {

class ModuleCode {
public:
    // Maps the code and checks its binary interface.
    static Result<ModuleCode> load(const Bytes& code, const std::string& label);
    void registerInto(ModuleContext& context) const { m_register(context); }

private:
    using RegisterFunction = void (*)(ModuleContext&);
    RegisterFunction m_register{nullptr};
};

} // namespace rt
