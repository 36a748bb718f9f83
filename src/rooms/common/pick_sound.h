#pragma once
// The sound of an item picked up or put in place: one of "random1" … "random6".

#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"

namespace game {

inline constexpr int kPickSounds = 6;

// Plays the audio source of "random" + n, n uniform in 1..6.
void playPickSound(sh::Engine& engine);
void pickSoundLookups(sh::Lookups& l);

}  // namespace game
