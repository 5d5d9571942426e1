#pragma once

#include <SDL.h>

namespace tallimo {

// SDL's audio, loaded when sound is first wanted rather than when the program starts: it brings
// the audio server's client libraries with it, which the first window does not need.
struct SoundLibrary {
    decltype(&::SDL_SetHint) setHint;
    decltype(&::SDL_InitSubSystem) initSubSystem;
    decltype(&::SDL_QuitSubSystem) quitSubSystem;
    decltype(&::SDL_GetError) getError;
    decltype(&::SDL_GetCurrentAudioDriver) currentAudioDriver;
    decltype(&::SDL_RWFromFile) rwFromFile;
    decltype(&::SDL_LoadWAV_RW) loadWavRw;
    decltype(&::SDL_FreeWAV) freeWav;
    decltype(&::SDL_BuildAudioCVT) buildAudioCvt;
    decltype(&::SDL_ConvertAudio) convertAudio;
    decltype(&::SDL_OpenAudioDevice) openAudioDevice;
    decltype(&::SDL_CloseAudioDevice) closeAudioDevice;
    decltype(&::SDL_PauseAudioDevice) pauseAudioDevice;
    decltype(&::SDL_LockAudioDevice) lockAudioDevice;
    decltype(&::SDL_UnlockAudioDevice) unlockAudioDevice;
    decltype(&::SDL_QueueAudio) queueAudio;
    decltype(&::SDL_GetQueuedAudioSize) queuedAudioSize;
    decltype(&::SDL_ClearQueuedAudio) clearQueuedAudio;

    // Loads the library once and returns its functions; null when it cannot be loaded or lacks
    // one of them. Later calls return the first answer.
    static const SoundLibrary* load();

    // Whether the library is installed where the loader will find it, without loading it.
    static bool isInstalled();
};

} // namespace tallimo
