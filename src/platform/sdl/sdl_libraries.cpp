#include "platform/sdl/sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>

namespace sh {

namespace {
int users = 0;
// The sound device is closed on a thread of its own and may be the last user. Never destroyed:
// that thread may still be closing while the process exits.
std::mutex& usersLock() {
    static auto* m = new std::mutex;
    return *m;
}
}  // namespace

SdlLibraries::SdlLibraries() {
    const std::lock_guard lock(usersLock());
    if (users++ > 0) return;
    SDL_SetMainReady();
    // SDL batches only the renderer it picks itself; one named by SDL_RENDER_DRIVER would draw
    // call by call. The environment's SDL_RENDER_BATCHING still wins.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
}

SdlLibraries::~SdlLibraries() {
    const std::lock_guard lock(usersLock());
    if (--users > 0) return;
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace sh
