/*
 * Plays scripted player actions against a SpriteButton and compares what it did with a journal of
 * sounds, handler calls and events, each entry led by its frame number. The first test sends a
 * table of cases through run(), which steps the engine action by action and sets the mark from
 * which frames are counted; take() then hands over the journal and empties it. The later tests
 * also look at state the journal does not hold, such as camera, collider, sprite, scale and logged
 * faults. Each test lets a frame pass after creating a button, because the button sets itself up
 * in that frame.
 */
#include "mechanics/sprite_button.h"

#include <gtest/gtest.h>

#include "button_scene.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/sprite_renderer.h"

namespace game::test {
namespace {

constexpr sh::Vec3 kOn{0, 0, 0};
// Away from the middle but still on the button, so sliding back to it counts as being on the
// button again.
constexpr sh::Vec3 kOnEdge{0.4f, 0.4f, 0};
constexpr sh::Vec3 kOff{3, 0, 0};

// One player action, each taking one frame, or a number of idle frames.
struct Act {
    enum Op { Press, Move, Release, Idle, FingerDown, FingerUp } op;
    sh::Vec3 at{};
    int n = 0;  // idle frames, or the finger
};
Act down(sh::Vec3 at) {
    return {Act::Press, at};
}
Act slide(sh::Vec3 at) {
    return {Act::Move, at};
}
Act up() {
    return {Act::Release};
}
Act idle(int frames) {
    return {Act::Idle, {}, frames};
}
Act fingerDown(int finger, sh::Vec3 at) {
    return {Act::FingerDown, at, finger};
}
Act fingerUp(int finger) {
    return {Act::FingerUp, {}, finger};
}

struct Case {
    const char* name;
    float targetScale;
    int32_t objectNumber;
    std::vector<Act> acts;
    Journal expected;  // frames counted from the first press
    // Cases are filled by position, so one that sets overlay has to spell out multiTouch and
    // timeScale before it.
    bool multiTouch = false;
    double timeScale = 1;
    bool overlay = false;  // a collider between the camera and the button
};

class SpriteButtonTest : public ButtonScene {
  protected:
    // Plays the actions in order. An action's place in the list gives its frame number: with down,
    // up, idle(5), down the second press falls in frame 7.
    void run(const std::vector<Act>& acts) {
        bool marked = false;
        for (const Act& a : acts) {
            if (!marked && (a.op == Act::Press || a.op == Act::FingerDown)) {
                // The coming frame is the one that handles this press, so its entries get number
                // 0. Later presses leave the mark alone. The first press may also miss: in the
                // multi-touch case finger 1 lands beside the button in frame 0 and finger 2 on it
                // in frame 1.
                mark = engine.clock().frame + 1;
                marked = true;
            }
            switch (a.op) {
                case Act::Press:
                    ButtonScene::press(a.at);
                    break;
                case Act::Move:
                    ButtonScene::moveTo(a.at);
                    break;
                case Act::Release:
                    ButtonScene::release();
                    break;
                case Act::Idle:
                    frames(a.n);
                    break;
                case Act::FingerDown:
                    input().touchBegan(a.n, screen(a.at));
                    frame();
                    break;
                case Act::FingerUp:
                    // A finger lifts where it last was, so a case need not repeat the position. A
                    // finger the input does not know is ended at the origin.
                    input().touchEnded(
                        a.n, input().touch(a.n) ? input().touch(a.n)->position : sh::Vec2{});
                    frame();
                    break;
            }
        }
    }
    // Without this call the journal holds sounds and handler calls but no event entries, which is
    // why tests that skip it expect shorter journals.
    void watchEvents(SpriteButton& b) {
        b.subscribe(SpriteButton::Event::Down, [this](SpriteButton&) { note("Down event"); });
        b.subscribe(SpriteButton::Event::Up, [this](SpriteButton&) { note("Up event"); });
        b.subscribe(SpriteButton::Event::Pressed, [this](SpriteButton&) { note("Pressed event"); });
    }
};

TEST_F(SpriteButtonTest, PressesAsAPlayerMakesThem) {
    // With target scale 1 there is no scaling to wait for, so all three entries fall in the press
    // frame.
    const Journal pressNow{"0 sound button_down", "0 TapDown()", "0 Down event"};
    // A click raises Up before Pressed, while sliding off raises Up alone.
    const Journal clickAt1{"1 sound button_click", "1 TapFloor()", "1 Up event", "1 Pressed event"};
    const auto join = [](std::initializer_list<Journal> parts) {
        Journal j;
        for (const Journal& p : parts) j.insert(j.end(), p.begin(), p.end());
        return j;
    };
    // With target scale 1.1, growing and shrinking take three frames each. In the default case the
    // press of frame 0 reaches full size in frame 3, where TouchDown runs; the release of frame 1
    // has to wait for that, and the shrinking then ends in frame 6 with TouchUp. Sliding off plays
    // the up sound without calling TapFloor, and sliding back raises Down without a second
    // TapDown, so each handler runs at most once per press.
    const std::vector<Case> cases{
        {"scale off: everything of the press in its frame, the click on release",
         1,
         0,
         {down(kOn), up()},
         join({pressNow, clickAt1})},
        {"defaults: TouchDown after the scale-up, TouchUp after the scale-down",
         1.1f,
         0,
         {down(kOn), up(), idle(6)},
         {"3 sound button_down", "3 TapDown()", "3 Down event", "6 sound button_click",
          "6 TapFloor()", "6 Up event", "6 Pressed event"}},
        {"the scale runs on real time while the game is paused",
         1.1f,
         0,
         {down(kOn), up(), idle(6)},
         {"3 sound button_down", "3 TapDown()", "3 Down event", "6 sound button_click",
          "6 TapFloor()", "6 Up event", "6 Pressed event"},
         false,
         0},
        {"ObjectNumber 2 goes to both handlers",
         1,
         2,
         {down(kOn), up()},
         {"0 sound button_down", "0 TapDown(2)", "0 Down event", "1 sound button_click",
          "1 TapFloor(2)", "1 Up event", "1 Pressed event"}},
        {"press, slide off, release: up sound, no click",
         1,
         0,
         {down(kOn), slide(kOff), up(), idle(30)},
         join({pressNow, {"1 sound button_up", "1 Up event"}})},
        {"press, slide off, slide back, release: one TouchDown, one TouchUp",
         1,
         0,
         {down(kOn), slide(kOff), slide(kOnEdge), up()},
         join({pressNow,
               {"1 sound button_up", "1 Up event", "2 sound button_down", "2 Down event",
                "3 sound button_click", "3 TapFloor()", "3 Up event", "3 Pressed event"}})},
        {"slide off and back with the scale on",
         1.1f,
         0,
         {down(kOn), idle(2), slide(kOff), idle(3), slide(kOn), idle(3), up(), idle(3)},
         {"3 sound button_down", "3 TapDown()", "3 Down event", "6 sound button_up", "6 Up event",
          "10 sound button_down", "10 Down event", "14 sound button_click", "14 TapFloor()",
          "14 Up event", "14 Pressed event"}},
        {"a second tap within the wait after a click is ignored, one after it is taken",
         1,
         0,
         {down(kOn), up(), idle(5), down(kOn), up(), idle(20), down(kOn), up()},
         join({pressNow,
               clickAt1,
               {"29 sound button_down", "29 TapDown()", "29 Down event", "30 sound button_click",
                "30 TapFloor()", "30 Up event", "30 Pressed event"}})},
        {"after sliding off and back with the scale on, a tap within the wait is taken",
         1.1f,
         0,
         {down(kOn), idle(2), slide(kOff), idle(3), slide(kOn), idle(3), up(), idle(3), down(kOn),
          up(), idle(6)},
         {"3 sound button_down", "3 TapDown()", "3 Down event", "6 sound button_up", "6 Up event",
          "10 sound button_down", "10 Down event", "14 sound button_click", "14 TapFloor()",
          "14 Up event", "14 Pressed event", "18 sound button_down", "18 TapDown()",
          "18 Down event", "21 sound button_click", "21 TapFloor()", "21 Up event",
          "21 Pressed event"}},
        {"a collider in front blocks the press, without a sound",
         1,
         0,
         {down(kOn), up(), idle(3)},
         {},
         false,
         1,
         true},
        {"a tap beside the button does nothing", 1, 0, {down(kOff), up()}, {}},
        {"multi-touch: the finger on the button is followed, not the first finger",
         1,
         0,
         {fingerDown(1, kOff), fingerDown(2, kOn), fingerUp(1), idle(2), fingerUp(2)},
         {"1 sound button_down", "1 TapDown()", "1 Down event", "5 sound button_click",
          "5 TapFloor()", "5 Up event", "5 Pressed event"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops entries left by the frames that ran after the previous case's comparison.
        ButtonScene::take();
        // The clock and the input belong to the engine all cases share, so each case sets both
        // values anew.
        engine.clock().timeScale = c.timeScale;
        input().setMultiTouch(c.multiTouch);
        // A new button per case keeps the wait after one case's click from swallowing the next
        // case's press.
        SpriteButton* b = button(std::string("button ") + c.name, {0, 0, 0}, c.targetScale);
        b->ObjectNumber = c.objectNumber;
        watchEvents(*b);
        sh::ObjectRef overlay = engine.createObject("overlay");
        overlay.setPosition({0, 0, -1});
        // The overlay is there in every case and reaches 10 units to each side, over both kOn and
        // kOff; its enabled flag decides whether it blocks.
        overlay.addComponent<sh::BoxCollider>()->size = {20, 20, 0.2f};
        overlay.getComponent<sh::BoxCollider>()->setEnabled(c.overlay);
        frame();  // the button sets itself up
        run(c.acts);
        EXPECT_EQ(ButtonScene::take(), c.expected);
        // Long enough for the scaling and the wait after a click to end, so the button must be at
        // rest whatever the case did last.
        frames(30);
        EXPECT_FALSE(b->isButtonDown());
        b->object().destroy();
        overlay.destroy();
        // The next case puts its button at the same spot, so this button and its overlay have to
        // be gone by then.
        frame();
    }
}

// Sliding off already plays the up sound in frame 1. Lifting in frame 2 must add nothing, since
// the finger is no longer on the button.
TEST_F(SpriteButtonTest, AFingerThatSlidesOffAndLiftsDoesNotClick) {
    input().setMultiTouch(true);
    button("b", kOn, 1);
    frame();
    mark = engine.clock().frame + 1;
    input().touchBegan(4, screen(kOn));
    frame();
    input().touchMoved(4, screen(kOff));
    frame();
    input().touchEnded(4, screen(kOff));
    frames(2);
    EXPECT_EQ(take(), (Journal{"0 sound button_down", "0 TapDown()", "1 sound button_up"}));
}

TEST_F(SpriteButtonTest, SetUpFindsItsCameraAndAddsWhatIsMissing) {
    sh::ObjectRef holder = engine.createObject("ui camera");
    holder.setPosition({0, 0, -5});
    auto* uiCamera = holder.addComponent<sh::Camera>();
    sh::ObjectRef o = engine.createObject("picture", holder);
    o.addComponent<sh::SpriteRenderer>()->size = {2.5f, 1.5f};
    // The test gives this button no camera, collider or audio source, so it has to find or add
    // them during its first frame.
    auto* b = o.addComponent<SpriteButton>();
    b->buttonUpSound = "button_up";
    SpriteButton* silent = button("silent", {3, 0, 0});
    silent->buttonDownSound = silent->buttonUpSound = silent->buttonPressedSound = "";
    frame();
    EXPECT_EQ(b->viewCamera.get(), uiCamera) << "a camera above the button comes first";
    // The fallback when no camera stands above the button.
    EXPECT_EQ(silent->viewCamera.get(), sh::Camera::main(engine));
    auto* box = o.getComponent<sh::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // Width and height come from the sprite renderer's size; the depth of 0.2 is the button's own
    // addition.
    EXPECT_EQ(box->size, (sh::Vec3{2.5f, 1.5f, 0.2f}));
    auto* source = o.getComponent<sh::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_EQ(silent->object().getComponent<sh::AudioSource>(), nullptr);
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

// The id is 0 at rest, 1 while the button is held with the pointer on it, and 2 from the click
// until the wait is over. Sixteen frames after the release frame it is still 2 and two frames
// later it is 0, so the wait ends in the 17th or 18th frame.
TEST_F(SpriteButtonTest, SpritesFollowThePress) {
    SpriteButton* b = button("b", kOn, 1);
    frame();
    auto* sprite = b->object().getComponent<sh::Sprite>();
    const auto shown = [&] { return sprite->spriteId(); };
    ButtonScene::press(kOn);
    EXPECT_EQ(shown(), 1) << "down";
    ButtonScene::moveTo(kOff);
    EXPECT_EQ(shown(), 0) << "up while the pointer is off";
    ButtonScene::moveTo(kOn);
    EXPECT_EQ(shown(), 1);
    ButtonScene::release();
    EXPECT_EQ(shown(), 2) << "pressed until the wait ends";
    frames(16);
    EXPECT_EQ(shown(), 2);
    frames(2);
    EXPECT_EQ(shown(), 0);
}

TEST_F(SpriteButtonTest, TheScaleGrowsOverItsTimeAndComesBack) {
    SpriteButton* b = button("b", kOn);
    // Set before the set-up frame and different from 1, to show that the target scale multiplies
    // the object's own scale: 2 * 1.1 = 2.2 in x and 1 * 1.1 = 1.1 in z.
    b->object().setLocalScale({2, 2, 1});
    frame();
    std::vector<float> xs;
    ButtonScene::press(kOn);
    // The press frame itself still has the old scale. Each of the next three frames adds a third
    // of the growth of 0.2, and the last sample shows that it stops at 2.2.
    xs.push_back(b->object().localScale().x);
    for (int i = 0; i < 4; ++i) {
        frame();
        xs.push_back(b->object().localScale().x);
    }
    const std::vector<float> expected{2, 2 + 0.2f / 3, 2 + 0.4f / 3, 2.2f, 2.2f};
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << i;
    EXPECT_EQ(b->object().localScale().z, 1.1f);
    ButtonScene::release();
    frames(3);
    EXPECT_EQ(b->object().localScale(), (sh::Vec3{2, 2, 1}));
}

// The release happens while the object is inactive, so the button has to give up the press by
// itself. If it still took itself for held, the later tap would not start a new press.
TEST_F(SpriteButtonTest, ADeactivatedButtonTakesPressesAgainOnceActive) {
    SpriteButton* b = button("b", kOn, 1);
    frame();
    ButtonScene::press(kOn);
    EXPECT_TRUE(b->isButtonDown());
    b->object().setActive(false);
    ButtonScene::release();
    b->object().setActive(true);
    frame();
    // Counts from the current frame, not from the coming one as run() does, so the tap's press is
    // number 1 and its release number 2.
    markFrame();
    take();
    ButtonScene::tap(kOn);
    EXPECT_EQ(take(), (Journal{"1 sound button_down", "1 TapDown()", "2 sound button_click",
                               "2 TapFloor()"}));
}

TEST_F(SpriteButtonTest, AButtonDisabledWhileItsPressIsUnderWayCallsNothing) {
    // Disabled during the scale-up at the press, nothing at all follows; disabled while held
    // after its TouchDown, no click follows.
    for (const int disableAfter : {1, 6}) {
        SCOPED_TRACE(disableAfter);
        SpriteButton* b = button("b" + std::to_string(disableAfter), kOn, 1.1f);
        frame();
        take();
        ButtonScene::press(kOn);
        frames(disableAfter);
        const Journal before = take();
        EXPECT_EQ(before.size(), disableAfter == 1 ? 0u : 2u);
        b->setEnabled(false);
        frames(3);
        ButtonScene::release();
        // More than the three frames shrinking would take, so a late click would still land in the
        // journal.
        frames(10);
        EXPECT_TRUE(take().empty()) << "no sound, no handler";
        EXPECT_FALSE(b->isButtonDown());
        // The next round creates its button at the same place with no frame in between, so this
        // one must go at once.
        b->object().destroyImmediate();
    }
}

TEST_F(SpriteButtonTest, NoTargetNoHandlerNoSoundStillClicks) {
    SpriteButton* b = button("b", kOn, 1);
    b->targetObject = {};
    b->buttonDownSound = "";
    int clicks = 0, autoFires = 0;
    b->subscribe(SpriteButton::Event::Pressed, [&](SpriteButton&) { ++clicks; });
    const auto id =
        b->subscribe(SpriteButton::Event::AutoFire, [&](SpriteButton&) { ++autoFires; });
    frame();
    mark = engine.clock().frame + 1;
    ButtonScene::press(kOn);
    frames(2);
    // The press frame and the two after it have fired once each, which makes three. The two held
    // frames that follow must add nothing, and the release then falls in frame 5.
    b->unsubscribe(SpriteButton::Event::AutoFire, id);
    frames(2);
    ButtonScene::release();
    EXPECT_EQ(take(), (Journal{"5 sound button_click"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(autoFires, 3) << "one per held frame on the button, until unsubscribed";

    b->targetObject = room->object();
    b->TouchUp = "NoSuchHandler";
    // A tap within the wait after the click above would be ignored, and the missing handler would
    // not be looked up.
    frames(30);
    ButtonScene::tap(kOn);
    EXPECT_TRUE(
        engine.log().contains("scene fault: no component on 'room' has a handler 'NoSuchHandler'"));
}

}  // namespace
}  // namespace game::test
