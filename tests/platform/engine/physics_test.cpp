/*
 * Checks ray casts against colliders and the contact calls that triggers receive. Scenes are built
 * from named boxes and flat shapes whose probes write each call to a shared journal. Contacts are
 * found while a frame runs, so a test moves or changes a collider, steps the engine and then takes
 * the journal, which also empties it for the next check.
 */
#include "platform/engine/physics.h"

#include <gtest/gtest.h>

#include "pointer_scene.h"

namespace sh::test {
namespace {

using Strings = std::vector<std::string>;

class PhysicsTest : public PointerScene {
  protected:
    Physics& physics() { return engine.service<Physics>(); }
    // Goes through screen coordinates and back, so the ray is the one a pointer over that world
    // point would give.
    Ray rayAt(Vec3 world) {
        return Camera::main(engine)->screenPointToRay({screen(world).x, screen(world).y, 0});
    }
    // A button's test: its own collider is hit and nothing lies in front of it.
    bool buttonPasses(ObjectRef button, Vec3 world) {
        const Ray ray = rayAt(world);
        const auto own = button.getComponent<BoxCollider>()->raycast(ray, 1e8f);
        // The search stops 0.01 short of the button's own hit, so the button's collider does not
        // count as something in front of itself.
        return own && !physics().raycast(ray, *own - 0.01f);
    }
};

TEST_F(PhysicsTest, ColliderInFrontBlocksTheButtonTest) {
    ObjectRef button = box("button", {0, 0, 0});
    EXPECT_TRUE(buttonPasses(button, {0, 0, 0}));
    EXPECT_FALSE(buttonPasses(button, {2, 0, 0})) << "off the button";

    ObjectRef overlay = box("overlay", {0, 0, -1}, {20, 20, 0.2f});
    EXPECT_FALSE(buttonPasses(button, {0, 0, 0}));
    const auto hit = physics().raycast(rayAt({0, 0, 0}), 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object(), overlay) << "the nearest one";
    // The overlay is 0.2 deep around z = -1, so its near face is at -1.1, which is 8.9 from the
    // camera at z = -10.
    EXPECT_NEAR(hit->distance, 8.9f, 1e-4f);

    overlay.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_TRUE(buttonPasses(button, {0, 0, 0})) << "a disabled overlay blocks nothing";
    box("behind", {0, 0, 3}, {20, 20, 0.2f});
    EXPECT_TRUE(buttonPasses(button, {0, 0, 0})) << "only what lies in front blocks";
}

TEST_F(PhysicsTest, TriggerContactOncePerEntry) {
    box("bin", {0, 0, 0}, {1, 1, 1}, /*trigger=*/true);
    ObjectRef waste = box("waste", {3, 0, 0});
    frame();
    EXPECT_TRUE(takeJournal().empty());

    waste.setPosition({0.5f, 0, 0});
    // At x = 0.5 the waste spans 0 to 1 and the bin ends at 0.5, so they overlap; the second frame
    // shows that a lasting overlap is not told again.
    frame();
    frame();
    EXPECT_EQ(takeJournal(), (Strings{"bin:enter:waste"})) << "told once, to the trigger's object";
    waste.setPosition({0.3f, 0.2f, 0});
    frame();
    EXPECT_TRUE(takeJournal().empty()) << "moving inside is no new entry";

    waste.setPosition({3, 0, 0});
    // A frame has to run while the two are apart, or the leaving goes unseen and the return is no
    // new entry.
    frame();
    waste.setPosition({0, 0, 0});
    frame();
    EXPECT_EQ(takeJournal(), (Strings{"bin:enter:waste"})) << "a new entry after leaving";
}

TEST_F(PhysicsTest, NoContactsWithoutATakingPartCollider) {
    box("bin", {0, 0, 0}, {1, 1, 1}, true);
    struct Case {
        const char* what;
        // Each case takes the waste out of play while it is still clear of the bin, and only then
        // is it moved in.
        void (*spoil)(ObjectRef waste);
    } cases[] = {
        {"disabled", [](ObjectRef w) { w.getComponent<BoxCollider>()->setEnabled(false); }},
        {"destroyed", [](ObjectRef w) { w.getComponent<BoxCollider>()->destroy(); }},
        {"object destroyed", [](ObjectRef w) { w.destroy(); }},
        {"object inactive", [](ObjectRef w) { w.setActive(false); }},
    };
    for (const auto& c : cases) {
        ObjectRef waste = box(std::string("waste-") + c.what, {3, 0, 0});
        frame();
        c.spoil(waste);
        // The reference tests false once its object has been destroyed, so that case has nothing
        // to move.
        if (waste) waste.setPosition({0, 0, 0});
        frame();
        frame();
        EXPECT_TRUE(takeJournal().empty()) << c.what;
    }
}

TEST_F(PhysicsTest, ReenabledColliderEntersAgain) {
    box("bin", {0, 0, 0}, {1, 1, 1}, true);
    ObjectRef waste = box("waste", {0, 0, 0});
    frame();
    EXPECT_EQ(takeJournal(), (Strings{"bin:enter:waste"}));
    waste.getComponent<BoxCollider>()->setEnabled(false);
    // This frame lets the contact lapse while the collider is off, so enabling it counts as a new
    // entry though nothing moved.
    frame();
    waste.getComponent<BoxCollider>()->setEnabled(true);
    frame();
    EXPECT_EQ(takeJournal(), (Strings{"bin:enter:waste"}));
}

TEST_F(PhysicsTest, TwoDAndThreeDDoNotMix) {
    box("bin", {0, 0, 0}, {1, 1, 1}, true);
    flat("scrubber", {0, 0, 0}, {1, 1}, true);
    box("waste", {0.2f, 0, 0});
    flat("crack", {0, 0.2f, 0});
    frame();
    Strings j = takeJournal();
    // Sorted because the order of calls within a frame is not part of what is checked.
    std::sort(j.begin(), j.end());
    // Both triggers of a kind hear of each other; no 2D name reaches a 3D call or back.
    EXPECT_EQ(j, (Strings{"bin:enter:waste", "scrubber:enter2D:crack"}));
}

TEST_F(PhysicsTest, BothTriggersHearOfEachOtherAndOneObjectNeverTouchesItself) {
    ObjectRef a = box("a", {0, 0, 0}, {1, 1, 1}, true);
    box("b", {0.5f, 0, 0}, {1, 1, 1}, true);
    // Both of a's colliders sit on one object and overlap, yet only pairs with b may be reported.
    auto* second = a.addComponent<BoxCollider>();
    second->isTrigger = true;
    frame();
    Strings j = takeJournal();
    std::sort(j.begin(), j.end());
    EXPECT_EQ(j, (Strings{"a:enter:b", "a:enter:b", "b:enter:a", "b:enter:a"}))
        << "each of a's two colliders meets b; a's colliders do not meet each other";
}

// Destroys whatever enters, as the crack scrubber does; a second trigger must not hear of it.
class Eater : public ComponentOf<Eater> {
  public:
    static constexpr const char* kTypeName = "Eater";
    void onTriggerContact(Collider& other) override {
        // The names are noted before the object is destroyed, while they can still be read.
        journal().push_back(name() + " ate " + other.name());
        other.object().destroy();
    }
};

TEST_F(PhysicsTest, ColliderDestroyedByAContactMakesNoMore) {
    // Both overlap the crumb, not each other.
    box("first", {-0.55f, 0, 0}, {1, 1, 1}, true).addComponent<Eater>();
    // The first box ends at x = -0.05 and this one begins at 0.05, while the crumb spans -0.1 to
    // 0.1 and so reaches into both.
    box("second", {0.55f, 0, 0}, {1, 1, 1}, true).addComponent<Eater>();
    engine.createObject("crumb").setPosition({0, 0, 0});
    auto* crumb = engine.find("crumb").addComponent<BoxCollider>();
    crumb->size = {0.2f, 0.2f, 0.2f};
    frame();
    Strings j = takeJournal();
    // Only the sum is checked: either trigger may come first, but the other must then hear
    // nothing.
    EXPECT_EQ(std::count(j.begin(), j.end(), "first ate crumb") +
                  std::count(j.begin(), j.end(), "second ate crumb"),
              1)
        << testing::PrintToString(j);
    EXPECT_FALSE(engine.find("crumb"));
}

}  // namespace
}  // namespace sh::test
