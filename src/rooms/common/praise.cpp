#include "rooms/common/praise.h"

#include <string>

#include "access/play_modes.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/particle_system.h"
#include "rooms/common/scene_parts.h"

namespace game {

void praise(sh::Engine& engine) {
    // Calm motion keeps the voice and leaves out the screen-wide burst.
    if (!playModeOn(engine, PlayMode::Calm)) playParticles(engine.find("task"), "praise");
    const int n = engine.random().range(1, kPraiseVoices);
    playAudio(engine.find("v" + std::to_string(n)), "praise");
}

void praiseLookups(sh::Lookups& l) {
    l.object("task", "ParticleSystem");
    l.numbered("v", 1, kPraiseVoices, "AudioSource");
}

}  // namespace game
