/*
 * Finds one named symbol in a shared object beside the running executable, returning an error text
 * for whichever step fails.
 */
#include "platform/common/SharedModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace shell {

rt::Result<void*> moduleEntry(const std::string& file, const char* entry) {
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return rt::fail("cannot find the program's folder: " + error.message());
    auto path = executable.parent_path() / file;
    // RTLD_NOW makes a function the module cannot resolve fail here, with dlerror's text, not at a
    // later call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return rt::fail("cannot load " + path.string() + ": " + dlerror());
    void* address = dlsym(handle, entry);
    if (!address) return rt::fail(path.string() + " has no " + entry);
    return address;
}

} // namespace shell
