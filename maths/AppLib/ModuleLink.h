// What a tool bundle's registration hands the framework: the shared name space (where Helper finds
// symbols, classes, sounds and fonts by name) and the machine services. Each bundle links its own
// copy of the framework, so each holds its own link.
#pragma once

#include "runtime/modules/ModuleServices.h"

namespace rt {
class NameSpace;
struct ModuleContext;
} // namespace rt

namespace AppLib {

class ModuleLink {
public:
    // The registration calls this with its context.
    static void attach(const rt::ModuleContext& context);
    static void attach(rt::NameSpace* names, rt::ModuleServices services);
    // Null before attach.
    static rt::NameSpace* names();
    static const rt::ModuleServices& services();
};

// Attaches a name space and services for a scope and restores the previous ones (tests).
class ModuleLinkScope {
public:
    ModuleLinkScope(rt::NameSpace& names, rt::ModuleServices services);
    ~ModuleLinkScope();
    ModuleLinkScope(const ModuleLinkScope&) = delete;
    ModuleLinkScope& operator=(const ModuleLinkScope&) = delete;

private:
    rt::NameSpace* m_previousNames;
    rt::ModuleServices m_previousServices;
};

} // namespace AppLib
