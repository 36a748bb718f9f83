/*
 * Reads the remembered clean rooms once, at start, to set each card's sparkle, and then celebrates
 * if no room is left dirty. A wrong number of sparkles or an incomplete celebration is logged, and
 * the parts that are there still work.
 */
#include "flow/clean_room_cards.h"

#include <string>

#include "access/play_modes.h"
#include "flow/clean_rooms.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/particle_system.h"

namespace game {

void CleanRoomCards::start() {
    const size_t roomCount = rooms(engine()).size();
    if (sparkles.size() != roomCount)
        engine().log().error("scene fault: CleanRoomCards on '" + name() + "' needs " +
                             std::to_string(roomCount) + " sparkles, has " +
                             std::to_string(sparkles.size()));
    // Room numbers begin at 1, so sparkles[0] shows room 1; a sparkle past the end of the list is
    // hidden, as roomClean is false there.
    for (size_t i = 0; i < sparkles.size(); ++i)
        sparkles[i].setActive(roomClean(engine(), int32_t(i + 1)));
    if (!houseClean(engine())) return;
    engine().log().print("house clean");
    auto* burst = celebration.getComponent<sh::ParticleSystem>();
    auto* sound = celebration.getComponent<sh::AudioSource>();
    auto* voice = houseVoice.getComponent<sh::AudioSource>();
    if (!burst || !sound || !voice)
        engine().log().error("scene fault: CleanRoomCards on '" + name() +
                             "' needs a celebration with particles and a sound, and a house voice");
    // Calm motion leaves out only the burst; the sound and the voice still play.
    if (burst && !playModeOn(engine(), PlayMode::Calm)) burst->play();
    if (sound) sound->play();
    if (voice) voice->play();
}

}  // namespace game
