/*
 * Lets simulated time pass over a scene with one item to drag and its place, and checks when the
 * hint hand shows, what it shows and what sends it away. Showings are counted from "hint:" log
 * lines, so a test can tell a second showing from one that lasts. The waits lie just below or
 * above the six quiet seconds that come before a hint. The last test calls the target search
 * directly and removes the better targets one by one.
 */
#include "mechanics/hint_hand.h"

#include <gtest/gtest.h>

#include "button_scene.h"
#include "mechanics/drag.h"
#include "mechanics/dustbin_trigger.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/screen_overlays.h"
#include "platform/engine/sprite_renderer.h"

namespace game::test {
namespace {

class HintHandTest : public ButtonScene {
  protected:
    // At the start nothing blocks a hint: the flash has alpha 0 and the dialog stands far to the
    // right at x 20. The place is fully transparent, and hand, ghost and shadow are children of
    // the hint object.
    HintHandTest() {
        toy = picture("toy", {-2, 0, 0}, {1, 1, 1, 1});
        toy.addComponent<sh::BoxCollider>()->size = {1, 1, 0.2f};
        toy.addComponent<Drag>();
        place = picture("toy_a", {3, 1, 0}, {0, 0, 0, 0});
        flash = picture("fadeScene", {0, 0, -1}, {1, 1, 1, 0});
        dialog = picture("dialog", {20, 0, 0}, {1, 1, 1, 1});
        dialog.getComponent<sh::SpriteRenderer>()->size = {6, 4.8f};
        const sh::ObjectRef h = engine.createObject("hint");
        hint = h.addComponent<HintHand>();
        hint->hand = picture("hand", {}, {1, 1, 1, 0}, h);
        hint->ghost = picture("ghost", {}, {1, 1, 1, 0}, h);
        hint->shadow = picture("shadow", {}, {0, 0, 0, 0}, h);
        hint->flash = flash;
        hint->dialogs = {dialog};
    }

    sh::ObjectRef picture(const std::string& name, sh::Vec3 at, sh::Color color,
                          sh::ObjectRef parent = {}) {
        const sh::ObjectRef o = engine.createObject(name, parent);
        o.setPosition(at);
        auto* r = o.addComponent<sh::SpriteRenderer>();
        r->sprite = "test/" + name;
        r->color = color;
        return o;
    }
    // Adding a half rounds to the nearest frame, so 5.9 seconds give 354 frames even if the
    // product falls slightly short.
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
    size_t hints(const std::string& name) { return engine.log().count("hint: " + name); }

    sh::ObjectRef toy, place, flash, dialog;
    HintHand* hint = nullptr;
};

TEST_F(HintHandTest, CarriesACopyToThePlaceAfterAQuietSpellAndNeverTheItem) {
    seconds(5.9);
    EXPECT_FALSE(hint->showing());
    // This brings the total to 6.1 seconds, just past the quiet spell.
    seconds(0.2);
    ASSERT_TRUE(hint->showing());
    EXPECT_EQ(hints("toy"), 1u);
    EXPECT_TRUE(hint->shadow.activeSelf());
    EXPECT_EQ(hint->shadow.position(), place.position());
    EXPECT_EQ(hint->ghost.getComponent<sh::SpriteRenderer>()->sprite, "test/toy");
    seconds(1.6);  // half way along the glide
    EXPECT_GT(hint->ghost.position().x, -2);
    EXPECT_LT(hint->ghost.position().x, 3);
    // The ghost does the travelling and the shadow marks the goal, so the real item and its place
    // must be untouched.
    EXPECT_EQ(toy.position(), (sh::Vec3{-2, 0, 0}));
    EXPECT_EQ(place.getComponent<sh::SpriteRenderer>()->color, (sh::Color{0, 0, 0, 0}));
    seconds(1.2);  // the showing is over; the next comes after another quiet spell
    EXPECT_FALSE(hint->showing());
    EXPECT_FALSE(hint->hand.activeSelf());
    // The quiet spell is counted anew after a showing: 5.5 seconds are too few for a second hint,
    // 6.5 are enough.
    seconds(5.5);
    EXPECT_EQ(hints("toy"), 1u);
    seconds(1);
    EXPECT_EQ(hints("toy"), 2u);
}

TEST_F(HintHandTest, ATouchSendsTheHandAwayAtOnce) {
    seconds(6.5);
    ASSERT_TRUE(hint->showing());
    press({5, -3, 0});
    EXPECT_FALSE(hint->showing());
    EXPECT_FALSE(hint->hand.activeSelf());
    EXPECT_FALSE(hint->ghost.activeSelf());
    // Longer than a quiet spell, so a hint would appear here if a held pointer counted as quiet.
    seconds(7);  // held: never quiet
    release();
    // The count starts at the release, so the seven held seconds don't shorten this wait.
    seconds(5.5);
    EXPECT_EQ(hints("toy"), 1u);
    seconds(1);
    EXPECT_EQ(hints("toy"), 2u);
}

TEST_F(HintHandTest, StaysAwayWhileTheFlashADialogOrAnAdIsShown) {
    // Each entry switches one blocker on with true and off with false. The ad's function is
    // mutable because it must keep the overlay's id from the first call for the removal in the
    // second.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> blockers{
        {"flash",
         [&](bool on) { flash.getComponent<sh::SpriteRenderer>()->color.a = on ? 0.4f : 0; }},
        {"dialog",
         [&](bool on) {
             // The dialog is 6 wide, so at x 8 it reaches from 5 to 11, and at x 20 only from 17
             // to 23.
             dialog.setPosition({on ? 8.f : 20.f, 0, 0});
         }},
        {"ad", [&, id = uint32_t{0}](bool on) mutable {
             auto& overlays = engine.service<sh::ScreenOverlays>();
             if (on)
                 id = overlays.add([](auto& boxes) { boxes.push_back({0, 0, 1280, 720}); });
             else
                 overlays.remove(id);
         }}};
    for (const auto& [name, set] : blockers) {
        SCOPED_TRACE(name);
        const size_t before = hints("toy");
        seconds(6.5);
        ASSERT_TRUE(hint->showing());
        set(true);
        frame();
        EXPECT_FALSE(hint->showing());
        // Eight seconds would be enough for another hint if the blocked time counted as quiet.
        seconds(8);
        EXPECT_EQ(hints("toy"), before + 1);
        set(false);
        // The quiet spell starts over when the blocker goes, so the next hint comes about six
        // seconds later.
        seconds(6.1);
        EXPECT_EQ(hints("toy"), before + 2);
        // A touch ends the showing and restarts the quiet count, so the next blocker begins from
        // the same state.
        press({5, -3, 0});
        release();
    }
}

TEST_F(HintHandTest, PrefersItemsThenWasteThenToolsThenButtons) {
    // Searches afresh at each call, so every check sees the scene as it has just been changed.
    const auto target = [&] { return findHintTarget(engine, {}); };
    EXPECT_EQ(target().object, toy);
    EXPECT_EQ(target().kind, HintTarget::Kind::Carry);
    EXPECT_EQ(target().place, place);

    const sh::ObjectRef bin = picture("bin", {4, -2, 0}, {1, 1, 1, 1});
    bin.addComponent<DustbinTrigger>();
    const sh::ObjectRef waste = picture("peel", {-4, -2, 0}, {1, 1, 1, 1});
    waste.setTag("Waste");
    waste.addComponent<sh::BoxCollider>();
    waste.addComponent<Drag>();
    // About 0.22 from the toy at (-2, 0), close enough to count as at home, so the waste now comes
    // first.
    place.setPosition({-1.8f, 0.1f, 0});  // the toy is at home now: a tool to point at
    EXPECT_EQ(target().object, waste);
    EXPECT_EQ(target().place, bin);

    // An inactive object is passed over, which leaves the toy, now as something to point at and
    // not to carry.
    waste.setActive(false);
    EXPECT_EQ(target().object, toy);
    EXPECT_EQ(target().kind, HintTarget::Kind::Point);

    // With its drag switched off the toy is no target at all, and no button exists yet.
    toy.getComponent<Drag>()->setEnabled(false);
    EXPECT_FALSE(target().object);
    const sh::ObjectRef task = button("task", {-5, 2.5f, 0})->object();
    frame();  // the button takes its collider
    EXPECT_EQ(target().object, task);
    // Objects in the second argument are left out of the search, and the task was the last
    // candidate.
    EXPECT_EQ(findHintTarget(engine, {task}).object, sh::none);
    task.setPosition({9, 2.5f, 0});  // off screen
    EXPECT_FALSE(target().object);
}

}  // namespace
}  // namespace game::test
