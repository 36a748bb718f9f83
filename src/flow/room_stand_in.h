#pragma once
// A room that is not built yet: it hides the banner like every room and offers its next button,
// so the whole path through the game can be walked. Each room's own controller replaces it.

#include "platform/engine/component_type.h"

namespace game {

class RoomStandIn : public sh::ComponentOf<RoomStandIn> {
public:
    static constexpr const char* kTypeName = "RoomStandIn";
    static void handlers(sh::HandlerTable<RoomStandIn>& h) { h.add("next", &RoomStandIn::next); }

    void start() override;
    void next();  // back to the room selection
};

}  // namespace game
