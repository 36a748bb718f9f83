/*
 * Plays a randomly drawn numbered sound and registers the same names for lookup.
 */
#include "rooms/common/pick_sound.h"

#include <string>

#include "rooms/common/scene_parts.h"

namespace game {

void playPickSound(sh::Engine& engine) {
    // The draw and the lookups share kPickSounds, so raising it needs a matching scene object.
    const int n = engine.random().range(1, kPickSounds);
    playAudio(engine.find("random" + std::to_string(n)), "pick-up sound");
}

void pickSoundLookups(sh::Lookups& l) {
    l.numbered("random", 1, kPickSounds, "AudioSource");
}

}  // namespace game
