#pragma once
// Plays a script headless: fixed frames, no window, until the script ends or fails.

#include <cstdint>

#include "platform/engine/headless_runner.h"
#include "platform/script/player.h"

namespace sh::script {

// Steps the engine while the script needs frames, at most maxFrames. A game that quits, or a
// budget that runs out, before the script has ended fails the run. Returns the frames run.
uint64_t playHeadless(Engine& engine, Player& player, uint64_t maxFrames,
                      double frameTime = kHeadlessFrameTime);

class Monkey;
// Steps the engine while the monkey plays, at most maxFrames. Returns the frames run.
uint64_t monkeyHeadless(Engine& engine, Monkey& monkey, uint64_t maxFrames,
                        double frameTime = kHeadlessFrameTime);

}  // namespace sh::script
