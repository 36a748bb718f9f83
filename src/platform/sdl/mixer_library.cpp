#include "platform/sdl/mixer_library.h"

#include <dlfcn.h>

#include <mutex>

namespace sh {

namespace {

// Only ever this name: the search path is the system's, never one taken from outside.
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

template <class F>
bool bind(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string& why) {
    static std::once_flag once;
    static MixerLibrary table;
    static const MixerLibrary* loaded = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        // Never closed: a device may still be closing on its own thread as the process ends.
        void* lib = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* e = dlerror();
            failure = e ? e : kSoname;
            return;
        }
        MixerLibrary& t = table;
        const bool all =
            bind(lib, "Mix_OpenAudio", t.openAudio) && bind(lib, "Mix_CloseAudio", t.closeAudio) &&
            bind(lib, "Mix_Init", t.init) && bind(lib, "Mix_Quit", t.quit) &&
            bind(lib, "Mix_AllocateChannels", t.allocateChannels) &&
            bind(lib, "Mix_LoadWAV", t.loadWav) && bind(lib, "Mix_FreeChunk", t.freeChunk) &&
            bind(lib, "Mix_PlayChannel", t.playChannel) &&
            bind(lib, "Mix_HaltChannel", t.haltChannel) && bind(lib, "Mix_Playing", t.playing) &&
            bind(lib, "Mix_Volume", t.volume) && bind(lib, "Mix_MasterVolume", t.masterVolume) &&
            bind(lib, "Mix_Pause", t.pause) && bind(lib, "Mix_Resume", t.resume);
        if (!all) {
            failure = std::string(kSoname) + " lacks a function the game uses";
            return;
        }
        loaded = &table;
    });
    if (!loaded) why = failure;
    return loaded;
}

}  // namespace sh
