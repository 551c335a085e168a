/*
 * Loads SDL2 at run time and looks up the audio functions the callers need. load() does the work
 * once; sdlAudio() hands out a pointer into its static result, or the same error again.
 */
#include "runtime/sound/SdlAudio.h"

#include <dlfcn.h>

namespace rt {

namespace {

template <typename F> bool resolve(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

Result<SdlAudio> load() {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror() may return null, which must not reach the string concatenation.
        const char* why = dlerror();
        return fail(std::string("cannot load SDL2: ") + (why ? why : "unknown error"));
    }
    SdlAudio a{};
    // The chain stops at the first missing name; the partly filled table is then discarded.
    bool ok = resolve(library, "SDL_InitSubSystem", a.initSubSystem) &&
              resolve(library, "SDL_QuitSubSystem", a.quitSubSystem) &&
              resolve(library, "SDL_GetError", a.getError) &&
              resolve(library, "SDL_GetCurrentAudioDriver", a.currentAudioDriver) &&
              resolve(library, "SDL_GetNumAudioDevices", a.numAudioDevices) &&
              resolve(library, "SDL_GetAudioDeviceName", a.audioDeviceName) &&
              resolve(library, "SDL_OpenAudioDevice", a.openAudioDevice) &&
              resolve(library, "SDL_CloseAudioDevice", a.closeAudioDevice) &&
              resolve(library, "SDL_PauseAudioDevice", a.pauseAudioDevice);
    if (!ok) return fail("SDL2 lacks an audio call");
    return a;
}

} // namespace

Result<const SdlAudio*> sdlAudio() {
    // A failure is remembered too: later calls do not try to load again.
    static const Result<SdlAudio> calls = load();
    if (!calls) return fail(calls.error());
    return &*calls;
}

} // namespace rt
