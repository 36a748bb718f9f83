#pragma once
// The bedroom from its scene file, with one close-up open and its tray in where a test needs it,
// as the room's task leaves them when the tools become draggable.

#include <string>

#include "rooms/bedroom/bedroom.h"
#include "rooms/common/room_file.h"

namespace game::test {

class BedroomFile : public RoomFile {
  protected:
    // Loads the bedroom with `view` shown and its `tray` at `trayAt`, world and local alike.
    void open(const std::string& view, const std::string& tray, sh::Vec3 trayAt) {
        room = startRoom<Bedroom>("Bedroom", [&](nlohmann::json& scene) {
            objectIn(scene, view)["active"] = true;
            objectIn(scene, tray)["position"] = {trayAt.x, trayAt.y, trayAt.z};
        });
        ASSERT_TRUE(room);
        findParts({{&allitems, "allitems"},
                   {&mirrordirt, "mirrordirt"},
                   {&floordirt, "floordirt"},
                   {&rubbing, "rubbing"},
                   {&cleanersound, "cleanersound"}});
    }

    sh::ObjectRef allitems, mirrordirt, floordirt, rubbing, cleanersound;
    Bedroom* room = nullptr;
};

}  // namespace game::test
