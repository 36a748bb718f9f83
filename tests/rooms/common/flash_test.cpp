#include "rooms/common/flash.h"

#include "rooms/common/room_scene.h"

namespace game::test {
namespace {

class Owner : public sh::ComponentOf<Owner> {
public:
    static constexpr const char* kTypeName = "FlashOwner";
};

using FlashScene = RoomScene;

TEST_F(FlashScene, WhiteThenClearAfterTheirDelays) {
    const sh::ObjectRef fade = sprite("fadeScene", {}, {0, 0, 0, 0});
    auto* owner = engine.createObject("room").addComponent<Owner>();
    int steps = 0;
    flash(fade, Flash::White, 0.2, *owner, [&] { ++steps; });
    step(12);  // the delay: nothing yet
    EXPECT_EQ(colorOf(fade), (sh::Color{0, 0, 0, 0}));
    step(41);
    EXPECT_EQ(steps, 0);
    step(1);
    EXPECT_EQ(colorOf(fade), (sh::Color{1, 1, 1, 1}));
    EXPECT_EQ(steps, 1);

    flash(fade, Flash::Clear, 0.5, *owner, [&] { ++steps; });
    seconds(1.2);
    EXPECT_EQ(colorOf(fade), (sh::Color{0, 0, 0, 0}));
    EXPECT_EQ(steps, 2);
}

TEST_F(FlashScene, NoStepOnceItsOwnerIsGone) {
    const sh::ObjectRef fade = sprite("fadeScene", {}, {0, 0, 0, 0});
    const sh::ObjectRef room = engine.createObject("room");
    bool ran = false;
    flash(fade, Flash::White, 0, *room.addComponent<Owner>(), [&] { ran = true; });
    room.destroy();
    seconds(1);
    EXPECT_EQ(colorOf(fade), (sh::Color{1, 1, 1, 1}));
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace game::test
