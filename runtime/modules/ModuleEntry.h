// What a module's code exports. A module source file ends with
//   KESTROVA_MODULE(registerModule)
// where registerModule(rt::ModuleContext&) registers the module's classes in the name space and
// keeps what it needs of the services.
#pragma once

#include "runtime/modules/BundleManifest.h"
#include "runtime/modules/ModuleServices.h"

namespace rt {

class NameSpace;

struct ModuleContext {
    NameSpace& nameSpace;
    const BundleManifest& manifest;
    const ModuleServices& services; // the installed ones; each may be empty
};

} // namespace rt

#define KESTROVA_MODULE(registerFunction)                                                                    \
    extern "C" __attribute__((visibility("default"))) int kestrova_module_abi() {                            \
        return rt::kModuleAbiVersion;                                                                        \
    }                                                                                                        \
    extern "C" __attribute__((visibility("default"))) void kestrova_module_register(                         \
        rt::ModuleContext& context) {                                                                        \
        registerFunction(context);                                                                           \
    }
