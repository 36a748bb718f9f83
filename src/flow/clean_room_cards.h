#pragma once
// The room selection shows the rooms the child has cleaned: each room's sparkle on its card is
// shown while the room is remembered as clean (flow/clean_rooms.h). When the whole house is
// clean, the selection celebrates: it logs "house clean", plays the `celebration` burst and its
// sound, and the `houseVoice` says so.
//
// Scene set-up: `sparkles` are inactive pictures, children of the room cards, one for each room of
// the room list (flow/room_list.h) in its order.

#include <vector>

#include "platform/engine/component_type.h"

namespace game {

class CleanRoomCards : public sh::ComponentOf<CleanRoomCards> {
  public:
    static constexpr const char* kTypeName = "CleanRoomCards";
    template <class V>
    void fields(V& v) {
        v("sparkles", sparkles);
        v("celebration", celebration);
        v("houseVoice", houseVoice);
    }

    std::vector<sh::ObjectRef> sparkles;
    sh::ObjectRef celebration;  // a particle burst with a sound
    sh::ObjectRef houseVoice;   // an audio source with the spoken "all clean"

    void start() override;
};

}  // namespace game
