#pragma once
// The parts of the bedroom that its drag components reach, built in code: the controller on
// "Bedroom" with its overlay and groups, the mirror dirt and the floor dirt with their sounds.

#include "rooms/bedroom/bedroom.h"
#include "rooms/common/room_scene.h"

namespace game::test {

class BedroomParts : public RoomScene {
  protected:
    BedroomParts() {
        allitems = engine.createObject("allitems");
        dustbin = engine.createObject("dustbin");
        mirrordirt = sprite("mirrordirt", {0.4f, 0, 0}, {1, 1, 1, 1});
        floordirt = sprite("floordirt", {0.05f, -0.41f, 0}, {1, 1, 1, 1});
        rubbing = sound("rubbing", "rubbing", true);
        cleanersound = sound("cleanersound", "vacuum", true);
        room = engine.createObject("Bedroom").addComponent<Bedroom>();
        room->dustbin = dustbin;
        room->fadeScene = sprite("fadeScene", {}, {0, 0, 0, 0});
        room->fadeScene.addComponent<sh::BoxCollider>()->setEnabled(false);
        step();
    }

    sh::ObjectRef allitems, dustbin, mirrordirt, floordirt, rubbing, cleanersound;
    Bedroom* room = nullptr;
};

}  // namespace game::test
