#include "runtime/modules/ModuleCode.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace rt {

Result<ModuleCode> ModuleCode::load(const Bytes& code, const std::string& label) {
    int fd = memfd_create(label.empty() ? "module" : label.c_str(), MFD_CLOEXEC);
    if (fd < 0) return fail("cannot create memory file for module code");
    size_t written = 0;
    while (written < code.size()) {
        ssize_t n = ::write(fd, code.data() + written, code.size() - written);
        if (n <= 0) {
            ::close(fd);
            return fail("cannot write module code to memory");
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
        return fail(std::string("module code does not load: ") + (why ? why : "unknown reason"));
    }
    using AbiFunction = int (*)();
    auto abi = reinterpret_cast<AbiFunction>(dlsym(handle, "kestrova_module_abi"));
    auto reg = reinterpret_cast<RegisterFunction>(dlsym(handle, "kestrova_module_register"));
    if (!abi || !reg) return fail("module code lacks its entry points");
    if (abi() != kModuleAbiVersion) return fail("module code was built for another runtime version");
    ModuleCode result;
    result.m_register = reg;
    return result;
}

} // namespace rt
