#pragma once
// The living room from its scene file, changed first where a test asks, and its parts by name for
// the tests' tables.

#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "rooms/common/room_file.h"
#include "rooms/living/living.h"

namespace game::test {

class LivingFile : public RoomFile {
  protected:
    // Where the spray bottle and the wiper wait off screen.
    static constexpr sh::Vec3 kToolRest{10, -0.6f, 0};

    void SetUp() override { open(); }

    // Loads the living room, after `change` where given, and finds its parts.
    void open(const Change& change = {}) {
        room = startRoom<Living>("Living", change);
        ASSERT_TRUE(room);
        findParts({{&sofaView, "sofa_view"},
                   {&toysBox, "dustbin"},
                   {&tvView, "tv_view"},
                   {&alldiscs, "alldiscs"},
                   {&windowView, "window_view"},
                   {&bottle, "Cleaner-spray"},
                   {&mist, "mist"},
                   {&wiper, "viper"},
                   {&spraySound, "spray"},
                   {&rubbing, "rubbing"},
                   {&sofaDirt, "sofa_dirty"},
                   {&tvDirt, "tv_dirty"},
                   {&windowDirt, "window_dirty"},
                   {&sofaClean, "sofa_clean"},
                   {&tvClean, "tv_clean"},
                   {&windowClean, "window_clean"},
                   {&next, "next"},
                   {&stars, "stars"}});
        patches = {engine.find("window-dirt1"), engine.find("window-dirt2")};
        patch1 = patches[0].position();
        patch2 = patches[1].position();
        toys = room->Toys;
        discs = room->Discs;
    }

    LivingWindows& windows() { return Living::windows(engine); }
    sh::Animator* sprayAnimation() { return bottle.child(0).getComponent<sh::Animator>(); }

  public:
    // Public so that test tables can name the parts.
    sh::ObjectRef sofaView, toysBox, tvView, alldiscs, windowView, bottle, mist, wiper, spraySound,
        rubbing, sofaDirt, tvDirt, windowDirt, sofaClean, tvClean, windowClean, next, stars;
    std::vector<sh::ObjectRef> toys, discs, patches;
    sh::Vec3 patch1, patch2;  // where the two window patches are
    Living* room = nullptr;
};

}  // namespace game::test
