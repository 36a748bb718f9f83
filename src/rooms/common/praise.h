#pragma once
// The reward every room gives for a finished step: the "task" sparkles and one of the seven
// praise voices "v1" … "v7", drawn from the engine's generator.

#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"

namespace game {

inline constexpr int kPraiseVoices = 7;

// Plays "task"'s particles, then the audio source of "v" + n, n uniform in 1..7.
void praise(sh::Engine& engine);
// The objects praise() looks up, for a component's lookups().
void praiseLookups(sh::Lookups& l);

}  // namespace game
