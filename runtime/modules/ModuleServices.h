// The machine services that module code may use: the clipboard, the file-save dialog and the
// process memory. Each shell installs its own for its lifetime (tests install fakes); the module
// loader hands the installed ones to every module it registers (ModuleContext::services).
#pragma once

#include "runtime/services/Clipboard.h"
#include "runtime/services/FileSaveDialog.h"
#include "runtime/services/ProcessMemory.h"

#include <memory>

namespace rt {

struct ModuleServices {
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<FileSaveDialog> saveDialog;
    std::shared_ptr<ProcessMemory> memory;

    // The installed services; all empty when nothing is installed.
    static const ModuleServices& current();
    static const ModuleServices* installed();
    static void install(const ModuleServices* services);
};

// Installs services for a scope and puts the previous ones back.
class ModuleServicesScope {
public:
    explicit ModuleServicesScope(ModuleServices services)
        : m_services(std::move(services)), m_previous(ModuleServices::installed()) {
        ModuleServices::install(&m_services);
    }
    ~ModuleServicesScope() { ModuleServices::install(m_previous); }
    ModuleServicesScope(const ModuleServicesScope&) = delete;
    ModuleServicesScope& operator=(const ModuleServicesScope&) = delete;

private:
    ModuleServices m_services;
    const ModuleServices* m_previous;
};

} // namespace rt
