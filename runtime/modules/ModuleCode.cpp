#include "runtime/modules/ModuleCode.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace rt {

ModuleCode ModuleCode::load(const Bytes& code, const std::string& label, std::string& error) {
    ModuleCode result;
    int fd = memfd_create(label.empty() ? "module" : label.c_str(), MFD_CLOEXEC);
    if (fd < 0) {
        error = "cannot create memory file for module code";
        return result;
    }
    size_t written = 0;
    while (written < code.size()) {
        ssize_t n = ::write(fd, code.data() + written, code.size() - written);
        if (n <= 0) {
            ::close(fd);
            error = "cannot write module code to memory";
            return result;
        }
        written += static_cast<size_t>(n);
    }
    std::string path = "/proc/self/fd/" + std::to_string(fd);
    // The descriptor stays open for the life of the program: the loader knows loaded objects by path,
    // and a reused descriptor number would hand back an earlier module's code instead of this copy.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ::close(fd);
        const char* why = dlerror();
        error = std::string("module code does not load: ") + (why ? why : "unknown reason");
        return result;
    }
    using AbiFunction = int (*)();
    auto abi = reinterpret_cast<AbiFunction>(dlsym(handle, "kestrova_module_abi"));
    auto reg = reinterpret_cast<RegisterFunction>(dlsym(handle, "kestrova_module_register"));
    if (!abi || !reg) {
        error = "module code lacks its entry points";
        return result;
    }
    if (abi() != kModuleAbiVersion) {
        error = "module code was built for another runtime version";
        return result;
    }
    result.m_register = reg;
    return result;
}

} // namespace rt
