#include "platform/sdl/sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace sh {

namespace {
int users = 0;
}

SdlLibraries::SdlLibraries() {
    if (users++ > 0) return;
    SDL_SetMainReady();
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
}

SdlLibraries::~SdlLibraries() {
    if (--users > 0) return;
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace sh
