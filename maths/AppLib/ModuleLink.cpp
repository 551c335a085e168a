#include "maths/AppLib/ModuleLink.h"

#include "runtime/modules/ModuleEntry.h"

namespace AppLib {

namespace {
// Not owned: the host owns the name space for the whole run, past every module it loads.
rt::NameSpace* g_names = nullptr;
rt::ModuleServices g_services;
} // namespace

void ModuleLink::attach(const rt::ModuleContext& context) { attach(&context.nameSpace, context.services); }

void ModuleLink::attach(rt::NameSpace* names, rt::ModuleServices services) {
    g_names = names;
    g_services = std::move(services);
}

rt::NameSpace* ModuleLink::names() { return g_names; }

const rt::ModuleServices& ModuleLink::services() { return g_services; }

ModuleLinkScope::ModuleLinkScope(rt::NameSpace& names, rt::ModuleServices services)
    : m_previousNames(g_names), m_previousServices(g_services) {
    ModuleLink::attach(&names, std::move(services));
}

ModuleLinkScope::~ModuleLinkScope() { ModuleLink::attach(m_previousNames, std::move(m_previousServices)); }

} // namespace AppLib
