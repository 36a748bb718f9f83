/*
 * Awaits a white flash and then a clear one in a sequence on a test component, and reads the fade
 * sprite's colour as frames pass. The step count rises only once an awaited flash has ended, so it
 * dates the end of each flash.
 */
#include "rooms/common/flash.h"

#include "rooms/common/room_scene.h"

namespace game::test {
namespace {

class Owner : public sh::ComponentOf<Owner> {
  public:
    static constexpr const char* kTypeName = "FlashOwner";
    sh::Sequence whiteThenClear(sh::ObjectRef fade) {
        co_await flashed(fade, Flash::White, 0.2);
        ++steps;
        co_await flashed(fade, Flash::Clear, 0.5);
        ++steps;
    }
    int steps = 0;
};

using FlashScene = RoomScene;

TEST_F(FlashScene, WhiteThenClearAfterTheirDelays) {
    const sh::ObjectRef fade = sprite("fadeScene", {}, {0, 0, 0, 0});
    auto* owner = engine.createObject("room").addComponent<Owner>();
    owner->startSequence(owner->whiteThenClear(fade));
    step(12);  // the delay: nothing yet
    EXPECT_EQ(colorOf(fade), (sh::Color{0, 0, 0, 0}));
    // The first flash ends on frame 12 + 41 + 1 = 54, or 0.9 s; on frame 53 the sequence must
    // still be waiting.
    step(41);
    EXPECT_EQ(owner->steps, 0);
    step(1);
    EXPECT_EQ(colorOf(fade), (sh::Color{1, 1, 1, 1}));
    EXPECT_EQ(owner->steps, 1);
    seconds(1.2);
    EXPECT_EQ(colorOf(fade), (sh::Color{0, 0, 0, 0}));
    EXPECT_EQ(owner->steps, 2);
}

TEST_F(FlashScene, NoStepOnceItsOwnerIsGone) {
    const sh::ObjectRef fade = sprite("fadeScene", {}, {0, 0, 0, 0});
    const sh::ObjectRef room = engine.createObject("room");
    auto* owner = room.addComponent<Owner>();
    owner->startSequence(owner->whiteThenClear(fade));
    room.destroy();
    // Only the fade, an object apart from the room, is read here, because owner points into the
    // destroyed room.
    seconds(1);
    EXPECT_EQ(colorOf(fade), (sh::Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace game::test
