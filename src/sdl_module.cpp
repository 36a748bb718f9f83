// The SDL front ends as a module of their own, loaded by the program when it first needs one
// (app/sdl_module.h); the engine it uses is the program's.

#include "platform/sdl/front_ends.h"

extern "C" const sh::SdlFrontEnds* sparkle_sdl_front_ends() {
    return &sh::sdlFrontEnds();
}
