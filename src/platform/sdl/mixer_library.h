#pragma once
// SDL2_mixer, loaded by its soname the first time a sound device opens: the mixer brings some
// thirty shared libraries of codecs, synthesisers and sound servers whose loading would cost a
// third of the program's start, and a run with sound off or headless never needs them.

#include <SDL_mixer.h>

#include <string>

namespace sh {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_MasterVolume) masterVolume;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;

    // The library, loaded on the first call (from any thread) and kept to the end of the
    // process; nullptr when it cannot be loaded, with the reason in `why`.
    static const MixerLibrary* get(std::string& why);
};

}  // namespace sh
