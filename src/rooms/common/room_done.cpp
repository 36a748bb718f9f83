#include "rooms/common/room_done.h"

#include "access/play_modes.h"
#include "flow/clean_rooms.h"
#include "rooms/common/scene_parts.h"

namespace game {

void showRoomDone(sh::Engine& engine, std::string_view message, sh::ObjectRef nextButton) {
    engine.log().print(message);
    markRoomClean(engine, engine.activeSceneName());
    nextButton.setActive(true);
    const sh::ObjectRef stars = sceneObject(engine, "stars", "the room's end");
    if (!playModeOn(engine, PlayMode::Calm)) playParticles(stars, "the room's end");
    playAudio(stars, "the room's end");
}

void roomDoneLookups(sh::Lookups& l) {
    l.object("stars", "ParticleSystem");
    l.object("stars", "AudioSource");
    l.sceneIndex(1);  // the next button goes back to the room selection
    l.mainCamera();   // the room's drags follow the finger through it
}

}  // namespace game
