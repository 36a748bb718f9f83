#pragma once
// What a keyboard highlight stands on now, for whoever wants to know without knowing the game
// (play scripts wait for it). The game sets it; none while nothing is highlighted.

#include "platform/engine/engine.h"

namespace sh {

struct Focus : EngineService {
    explicit Focus(Engine&) {}
    ObjectRef object;
};

}  // namespace sh
