#include "runtime/sound/QuietAlsa.h"

#include <dlfcn.h>

namespace rt {

namespace {
extern "C" void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);
} // namespace

void quietAlsaDiagnostics() {
    // The library stays loaded: SDL opens the same one, and the handler must outlive every use.
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return false;
        auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set) set(ignoreAlsaMessage);
        return set != nullptr;
    }();
    (void)done;
}

} // namespace rt
