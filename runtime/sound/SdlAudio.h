// SDL2's audio calls, resolved from the library when a device is first opened, so that a run which
// never opens a sound device or microphone never maps SDL2 and the libraries it brings.
#pragma once

#include "runtime/core/Result.h"

#include <SDL.h>

namespace rt {

struct SdlAudio {
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&SDL_GetError) getError;
    decltype(&SDL_GetCurrentAudioDriver) currentAudioDriver;
    decltype(&SDL_GetNumAudioDevices) numAudioDevices;
    decltype(&SDL_GetAudioDeviceName) audioDeviceName;
    decltype(&SDL_OpenAudioDevice) openAudioDevice;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice;
};

// The calls, loading the library on first use; it stays loaded for the rest of the run (device
// threads run its code). An error when the library or one of its calls is missing.
Result<const SdlAudio*> sdlAudio();

} // namespace rt
