/*
 * Feeds pointer, touch, back key and focus events to the engine's input and checks what a game
 * would read after the following step. Events wait for that step, which turns them into the state
 * of one frame, so the order is feed, step, read. Touches and the pointer are tied together: the
 * first finger also presses, moves and releases the pointer. The device finger calls sit above the
 * touches and hand out small finger numbers.
 */
#include "platform/engine/input.h"

#include <gtest/gtest.h>

#include "test_components.h"

namespace sh::test {
namespace {

class InputTest : public ::testing::Test {
  protected:
    Engine engine{quietConfig()};
    Input& input = engine.service<Input>();
    void frame() { engine.step(1.0 / 60); }
    // Down, held, up of this frame as "D H U" letters, "-" for each that is off.
    std::string pointer() const {
        return std::string(input.pointerWentDown() ? "D" : "-") +
               (input.pointerHeld() ? "H" : "-") + (input.pointerWentUp() ? "U" : "-");
    }
};

TEST_F(InputTest, PointerStatesFrameByFrame) {
    input.pointerMoved({10, 20});
    frame();
    EXPECT_EQ(pointer(), "---");
    EXPECT_EQ(input.pointerPosition(), (Vec2{10, 20}));
    input.pointerPressed({30, 40});
    frame();
    EXPECT_EQ(pointer(), "DH-");
    EXPECT_EQ(input.pointerPosition(), (Vec2{30, 40}));
    frame();
    EXPECT_EQ(pointer(), "-H-");
    input.pointerReleased({50, 60});
    frame();
    // The release frame already counts as not held, and the up shows for this one frame only.
    EXPECT_EQ(pointer(), "--U");
    frame();
    EXPECT_EQ(pointer(), "---");
}

// Events fed within one frame that the frame cannot hold together wait for the next one.
TEST_F(InputTest, QuickEventsAreSpreadOverFramesNotLost) {
    struct Case {
        const char* what;
        void (*feed)(Input&);
        std::vector<std::string> frames;
    } cases[] = {
        {"tap in one frame",
         [](Input& in) {
             in.pointerPressed({1, 1});
             in.pointerReleased({1, 1});
         },
         {"DH-", "--U", "---"}},
        {"two taps",
         [](Input& in) {
             in.pointerPressed({1, 1});
             in.pointerReleased({1, 1});
             in.pointerPressed({1, 1});
             in.pointerReleased({1, 1});
         },
         {"DH-", "--U", "DH-", "--U", "---"}},
        {"press without release",
         [](Input& in) {
             // The second press implies a release of the first, which needs a frame of its own:
             // down, up, down again, then held, so two events fill three frames before the hold.
             in.pointerPressed({1, 1});
             in.pointerPressed({2, 2});
         },
         {"DH-", "--U", "DH-", "-H-"}},
        {"press then focus lost",
         [](Input& in) {
             in.pointerPressed({1, 1});
             in.focusLost();
         },
         {"DH-", "--U", "---"}},
    };
    for (const auto& c : cases) {
        // A new engine for each case, so a press left down, as in the third, does not reach the
        // next.
        Engine e{quietConfig()};
        Input& in = e.service<Input>();
        c.feed(in);
        std::vector<std::string> seen;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            e.step(1.0 / 60);
            // Spelled out here because pointer() reads the fixture's input, not this case's.
            seen.push_back(std::string(in.pointerWentDown() ? "D" : "-") +
                           (in.pointerHeld() ? "H" : "-") + (in.pointerWentUp() ? "U" : "-"));
        }
        EXPECT_EQ(seen, c.frames) << c.what;
    }
}

// The move waits for the second frame. The first reports (1, 1), so a game that looks under the
// pointer on the press finds what was pressed, not what lies at (9, 9).
TEST_F(InputTest, PressFrameKeepsThePressPosition) {
    input.pointerPressed({1, 1});
    input.pointerMoved({9, 9});
    frame();
    EXPECT_EQ(input.pointerPosition(), (Vec2{1, 1}));
    frame();
    EXPECT_EQ(input.pointerPosition(), (Vec2{9, 9}));
}

// Presses of the key queue up: two before one frame give two frames of down, and the third frame
// is clear.
TEST_F(InputTest, BackKeyGoesDownOncePerPress) {
    input.backPressed();
    input.backPressed();
    frame();
    EXPECT_TRUE(input.backWentDown());
    frame();
    EXPECT_TRUE(input.backWentDown()) << "the second press in its own frame";
    frame();
    EXPECT_FALSE(input.backWentDown());
}

TEST_F(InputTest, TouchPhasesAndTheFirstFingerDrivesThePointer) {
    input.touchBegan(7, {5, 5});
    input.touchBegan(8, {50, 50});
    frame();
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touch(7)->phase, TouchPhase::Began);
    EXPECT_EQ(pointer(), "DH-");
    EXPECT_EQ(input.pointerPosition(), (Vec2{5, 5}));
    input.touchMoved(7, {6, 6});
    frame();
    EXPECT_EQ(input.touch(7)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(8)->phase, TouchPhase::Stationary);
    EXPECT_EQ(input.pointerPosition(), (Vec2{6, 6}));
    input.touchEnded(8, {51, 51});
    frame();
    EXPECT_EQ(input.touch(8)->phase, TouchPhase::Ended);
    EXPECT_EQ(pointer(), "-H-") << "the second finger does not drive the pointer";
    input.touchEnded(7, {6, 6});
    frame();
    EXPECT_EQ(pointer(), "--U");
    // An ended touch is listed for one frame with its Ended phase and is gone from the next.
    frame();
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
    input.setMultiTouch(false);
    input.touchBegan(1, {5, 5});
    input.touchBegan(2, {50, 50});
    frame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].fingerId, 1);
    input.touchEnded(1, {5, 5});
    input.touchMoved(2, {60, 60});
    frame();
    // The first frame lets finger 1 end and the second drops it; the move of finger 2 must not
    // bring that finger in as a new touch.
    frame();
    EXPECT_TRUE(input.touches().empty()) << "the ignored finger stays ignored until it lifts";
    EXPECT_EQ(pointer(), "---");
}

TEST_F(InputTest, FocusLostCancelsTouches) {
    input.touchBegan(3, {5, 5});
    frame();
    input.focusLost();
    // The cancel shows as a phase in this frame, and the pointer that the finger was holding goes
    // up with it.
    frame();
    ASSERT_NE(input.touch(3), nullptr);
    EXPECT_EQ(input.touch(3)->phase, TouchPhase::Cancelled);
    EXPECT_EQ(pointer(), "--U");
    input.touchMoved(3, {9, 9});  // the front end may still send the finger's late events
    input.touchEnded(3, {9, 9});
    frame();
    frame();
    EXPECT_TRUE(input.touches().empty());
    EXPECT_EQ(pointer(), "---");
}

// Devices name fingers with large or reused numbers; the game sees 0, 1, ... as a phone gives.
TEST_F(InputTest, DeviceFingersTakeTheLowestNumberNotInUse) {
    // 987654321 becomes finger 0 and -4 becomes finger 1; the ignored repeat leaves finger 0 at
    // (1, 1).
    input.deviceFingerDown(987654321, {1, 1});
    input.deviceFingerDown(-4, {2, 2});
    input.deviceFingerDown(987654321, {3, 3});  // already down: ignored
    input.deviceFingerMoved(55, {4, 4});        // never went down: ignored
    input.deviceFingerUp(55, {4, 4});
    frame();
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[0].position, (Vec2{1, 1}));
    EXPECT_EQ(input.touches()[1].fingerId, 1);
    input.deviceFingerUp(987654321, {1, 1});
    // Lets finger 0 end before the next one goes down, so that 77 can take its number while 1 is
    // still held.
    frame();
    input.deviceFingerDown(77, {5, 5});  // 0 is free again; 1 is still down
    input.deviceFingerCancelled(-4);
    frame();
    ASSERT_NE(input.touch(0), nullptr);
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0)->position, (Vec2{5, 5}));
    EXPECT_EQ(input.touch(1)->phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, LosingFocusPausesLetsGoAndIgnoresFingersUntilItComesBack) {
    input.deviceFingerDown(9, {5, 5});
    frame();
    input.setFocused(false);
    // The pause takes effect at once, while the cancelled touch and the pointer's release need the
    // next frame.
    EXPECT_TRUE(input.paused());
    frame();
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Cancelled);
    EXPECT_EQ(pointer(), "--U");
    // Without focus a new finger is not taken in, and the lift of 9 has no finger to end, as the
    // loss has forgotten it.
    input.deviceFingerDown(10, {6, 6});
    input.deviceFingerUp(9, {5, 5});
    frame();
    EXPECT_TRUE(input.touches().empty());
    input.setFocused(true);
    EXPECT_FALSE(input.paused());
    input.deviceFingerDown(9, {7, 7});  // numbered afresh: focus loss forgot every finger
    frame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(pointer(), "DH-");
}

}  // namespace
}  // namespace sh::test
