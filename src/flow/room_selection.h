#pragma once
// The room selection: shows the banner and sends the chosen room on to the loading screen.

#include <cstdint>

#include "platform/engine/component_type.h"

namespace game {

class RoomSelection : public sh::ComponentOf<RoomSelection> {
  public:
    static constexpr const char* kTypeName = "Sel";
    static void handlers(sh::HandlerTable<RoomSelection>& h) { h.add("sel", &RoomSelection::sel); }
    static void lookups(sh::Lookups& l) { l.sceneIndex(2); }

    void start() override;
    // Room button: stores the room number as it comes and loads scene 2.
    void sel(int32_t num);
};

}  // namespace game
