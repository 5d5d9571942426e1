#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace tallimo {

// The sound library, loaded when sound is first wanted rather than when the program starts: it
// brings some forty codec and audio libraries with it, which the first window does not need.
struct SoundLibrary {
    decltype(&::SDL_SetHint) setHint;
    decltype(&::SDL_InitSubSystem) initSubSystem;
    decltype(&::SDL_QuitSubSystem) quitSubSystem;
    decltype(&::SDL_RWFromFile) rwFromFile;
    decltype(&::SDL_GetError) getError;
    decltype(&::Mix_OpenAudio) openAudio;
    decltype(&::Mix_CloseAudio) closeAudio;
    decltype(&::Mix_AllocateChannels) allocateChannels;
    decltype(&::Mix_QuerySpec) querySpec;
    decltype(&::Mix_LoadWAV_RW) loadWavRw;
    decltype(&::Mix_FreeChunk) freeChunk;
    decltype(&::Mix_PlayChannelTimed) playChannelTimed;
    decltype(&::Mix_HaltChannel) haltChannel;

    // Loads the library once and returns its functions; null when it cannot be loaded or lacks
    // one of them. Later calls return the first answer.
    static const SoundLibrary* load();

    // Whether the library is installed where the loader will find it, without loading it.
    static bool isInstalled();
};

} // namespace tallimo
