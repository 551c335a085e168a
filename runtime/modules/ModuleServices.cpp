/*
 * Keeps one unowned pointer to the installed services, so a set must stay alive until another, or
 * null, replaces it.
 */
#include "runtime/modules/ModuleServices.h"

namespace rt {

namespace {
const ModuleServices* g_installed = nullptr;
} // namespace

const ModuleServices& ModuleServices::current() {
    static const ModuleServices none;
    return g_installed ? *g_installed : none;
}

const ModuleServices* ModuleServices::installed() { return g_installed; }

void ModuleServices::install(const ModuleServices* services) { g_installed = services; }

} // namespace rt
