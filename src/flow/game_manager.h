#pragma once
// The game state that carries the chosen room from the room selection to the loading screen.
// One per engine run: made on first use, kept until the engine goes.

#include <cstdint>

#include "platform/engine/engine.h"

namespace game {

struct GameManager : sh::EngineService {
    // The run's single GameManager, made on first use.
    static GameManager& instance(sh::Engine& engine) { return engine.service<GameManager>(); }

    int32_t selectionButtons = 0;  // the chosen room's number in the room list
};

}  // namespace game
