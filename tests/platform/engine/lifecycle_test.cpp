#include <gtest/gtest.h>

#include "test_components.h"

namespace sh::test {
namespace {

using Strings = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override { journal().clear(); }
    Engine engine{quietConfig()};
    void frame() { engine.step(1.0 / 60); }
};

TEST_F(Lifecycle, AwakeAtAddStartBeforeFirstUpdateOfNextFrame) {
    ObjectRef o = engine.createObject("o");
    o.addComponent<Recorder>();
    EXPECT_EQ(journal(), (Strings{"r:awake", "r:enable"}));
    frame();
    frame();
    EXPECT_EQ(journal(), (Strings{"r:awake", "r:enable", "r:start", "r:update", "r:update"}));
}

// A component added during another's update starts only in the next frame.
class Spawner : public ComponentOf<Spawner> {
  public:
    static constexpr const char* kTypeName = "Spawner";
    void update() override {
        if (!done) object().addComponent<Recorder>()->label = "late";
        done = true;
    }
    bool done = false;
};

TEST_F(Lifecycle, AddedDuringFrameStartsNextFrame) {
    engine.createObject("o").addComponent<Spawner>();
    frame();  // Spawner starts and updates, adds Recorder (labelled after its awake)
    EXPECT_EQ(journal(), (Strings{"r:awake", "r:enable"}));
    frame();
    EXPECT_EQ(journal(), (Strings{"r:awake", "r:enable", "late:start", "late:update"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnActivationAndDisableOnDeactivation) {
    ObjectRef parent = engine.createObject("p");
    ObjectRef child = engine.createObject("c", parent);
    parent.setActive(false);
    child.addComponent<Recorder>();
    frame();
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.setActive(true);
    frame();
    parent.setActive(false);
    EXPECT_EQ(journal(), (Strings{"r:awake", "r:enable", "r:start", "r:update", "r:disable"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoStepsAndStartsWhenEnabled) {
    ObjectRef o = engine.createObject("o");
    auto* r = o.addComponent<Recorder>();
    r->setEnabled(false);
    frame();
    EXPECT_EQ(journal(), (Strings{"r:awake", "r:enable", "r:disable"}));
    r->setEnabled(true);
    frame();
    EXPECT_EQ(journal(),
              (Strings{"r:awake", "r:enable", "r:disable", "r:enable", "r:start", "r:update"}));
}

// Destroys its object during its update; the rest of the frame still runs.
class SelfDestroyer : public ComponentOf<SelfDestroyer> {
  public:
    static constexpr const char* kTypeName = "SelfDestroyer";
    void update() override {
        object().destroy();
        stillHere = object().alive();
    }
    static inline bool stillHere = false;  // read after the component is gone
};

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
    ObjectRef o = engine.createObject("o");
    o.addComponent<SelfDestroyer>();
    ObjectRef child = engine.createObject("child", o);
    child.addComponent<Recorder>();
    frame();
    EXPECT_TRUE(SelfDestroyer::stillHere);
    EXPECT_FALSE(o.alive());
    EXPECT_FALSE(child.alive());
    EXPECT_EQ(o, none);
    EXPECT_EQ(journal().back(), "r:destroy");
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(Lifecycle, DestroyQueuedComponentTakesNoMoreSteps) {
    ObjectRef o = engine.createObject("o");
    auto* r = o.addComponent<Recorder>();
    frame();
    journal().clear();
    r->destroy();
    EXPECT_TRUE(o.getComponent<Recorder>() != nullptr);  // still there until the frame ends
    frame();
    EXPECT_EQ(journal(), (Strings{"r:disable", "r:destroy"}));
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
    EXPECT_TRUE(o.alive());
}

// The second copy of a surviving object removes itself at once, during its own creation.
class Singleton : public ComponentOf<Singleton> {
  public:
    static constexpr const char* kTypeName = "Singleton";
    static inline Singleton* instance = nullptr;
    void awake() override {
        if (instance && instance != this) {
            object().destroyImmediate();
            return;
        }
        instance = this;
        object().keepAcrossLoads();
    }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

TEST_F(Lifecycle, ImmediateDestructionRemovesAtOnceAndIsSafeInsideAwake) {
    ObjectRef first = engine.createObject("music");
    first.addComponent<Singleton>();
    ObjectRef second = engine.createObject("music");
    second.addComponent<Singleton>();
    EXPECT_FALSE(second.alive());
    EXPECT_EQ(engine.find("music"), first);
    frame();
    EXPECT_TRUE(first.alive());
    EXPECT_EQ(engine.objectCount(), 1u);
    first.destroyImmediate();
}

TEST_F(Lifecycle, DeadHandlesAreNoneAndCallsThroughThemLogOneErrorEach) {
    ObjectRef o = engine.createObject("lamp");
    o.destroyImmediate();
    const size_t before = engine.log().errorCount();
    o.setActive(true);
    o.setPosition({1, 2, 3});
    EXPECT_EQ(o.position(), (Vec3{}));
    EXPECT_EQ(o.childCount(), 0);
    EXPECT_EQ(o.child(0), none);
    EXPECT_EQ(o.addComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine.log().errorCount(), before + 6);
    EXPECT_NE(engine.log().lines().back().text.find("'lamp'"), std::string::npos);

    // A slot reused by a new object does not revive the old handle.
    ObjectRef n = engine.createObject("new");
    EXPECT_EQ(n.index(), o.index());
    EXPECT_FALSE(o.alive());
    EXPECT_NE(o, n);

    CompRef<Recorder> missing;
    EXPECT_FALSE(missing.with([](Recorder&) {}));
    ObjectRef never;
    never.setActive(false);
    EXPECT_EQ(engine.log().errorCount(), before + 8);
}

TEST_F(Lifecycle, ChildOutOfRangeIsALoggedFaultNotACrash) {
    ObjectRef o = engine.createObject("o");
    engine.createObject("a", o);
    EXPECT_TRUE(o.child(0).alive());
    EXPECT_EQ(o.child(1), none);
    EXPECT_EQ(o.child(-1), none);
    EXPECT_EQ(engine.log().errorCount(), 2u);
}

TEST_F(Lifecycle, ParentingKeepsWorldPositionWhenAsked) {
    ObjectRef group = engine.createObject("group");
    group.setPosition({2, 1, 0});
    group.setLocalScale({2, 2, 1});
    ObjectRef item = engine.createObject("item");
    item.setPosition({3, 3, 0});
    item.setParent(group);
    EXPECT_EQ(item.position(), (Vec3{3, 3, 0}));
    EXPECT_EQ(item.localPosition(), (Vec3{0.5f, 1, 0}));
    EXPECT_EQ(group.childCount(), 1);
    group.setPosition({0, 0, 0});
    EXPECT_EQ(item.position(), (Vec3{1, 2, 0}));

    ObjectRef other = engine.createObject("other");
    other.setParent(group, /*keepWorld=*/false);
    EXPECT_EQ(other.localPosition(), (Vec3{}));

    group.setParent(item);  // would make a cycle
    EXPECT_EQ(group.parent(), none);
    EXPECT_EQ(engine.log().errorCount(), 1u);
}

TEST_F(Lifecycle, RotationOfParentTurnsChildAndEulerAnglesAreKeptAsWritten) {
    ObjectRef p = engine.createObject("p");
    p.setLocalEulerAngles({0, 0, 90});
    ObjectRef c = engine.createObject("c", p);
    c.setLocalPosition({1, 0, 0});
    const Vec3 w = c.position();
    EXPECT_NEAR(w.x, 0, 1e-5);
    EXPECT_NEAR(w.y, 1, 1e-5);
    c.setLocalEulerAngles({0, 0, -720});
    EXPECT_EQ(c.localEulerAngles().z, -720);
    EXPECT_NEAR(c.eulerAngles().z, 90, 1e-3);
}

TEST_F(Lifecycle, FindPrefersActiveObjectsAndFindsInactiveOnes) {
    ObjectRef hidden = engine.createObject("x");
    hidden.setActive(false);
    EXPECT_EQ(engine.find("x"), hidden);
    ObjectRef shown = engine.createObject("x");
    EXPECT_EQ(engine.find("x"), shown);
    shown.setName("y");
    EXPECT_EQ(engine.find("x"), hidden);
    EXPECT_EQ(engine.find("y"), shown);
    EXPECT_EQ(engine.find("nothing"), none);
}

// Notes its object's parent's child count when it is destroyed.
struct Watcher : ComponentOf<Watcher> {
    static constexpr const char* kTypeName = "Watcher";
    template <class V>
    void fields(V&) {}
    ObjectRef parent;
    std::vector<int>* seen = nullptr;
    void onDestroy() override { seen->push_back(parent.childCount()); }
};

// Destroying many objects in one frame leaves holes that are filled at the end of the pass; nothing
// that reads the lists in between, or after, may see a destroyed object or miss a live one.
TEST_F(Lifecycle, ManyDestroyedInOneFrameLeaveExactListsBehind) {
    ObjectRef parent = engine.createObject("parent");
    std::vector<ObjectRef> kids, roots;
    for (int i = 0; i < 50; ++i)
        kids.push_back(engine.createObject(i % 2 ? "odd" : "even", parent));
    for (int i = 0; i < 50; ++i) roots.push_back(engine.createObject(i % 2 ? "odd" : "even"));
    // A destroyed component sees its siblings' parent as it is at that moment of the pass.
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        auto* w = kids[size_t(i)].addComponent<Watcher>();
        w->parent = parent;
        w->seen = &seen;
    }
    for (size_t i = 0; i < kids.size(); i += 2) kids[i].destroy();
    for (size_t i = 0; i < roots.size(); i += 2) roots[i].destroy();
    frame();
    EXPECT_EQ(seen, (std::vector<int>{50, 49}));  // kids 0 and 2 go, kid 1 stays
    ASSERT_EQ(parent.childCount(), 25);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(parent.child(i), kids[size_t(2 * i + 1)]);
    EXPECT_EQ(engine.roots().size(), 26u);  // the parent and the odd roots
    EXPECT_EQ(engine.find("even"), none);
    EXPECT_EQ(engine.find("odd"), kids[1]);
    // Slots freed in the pass are used again, and the new objects are where they belong.
    ObjectRef late = engine.createObject("late", parent);
    EXPECT_EQ(parent.child(25), late);
    EXPECT_EQ(engine.find("late"), late);
    parent.destroyImmediate();
    EXPECT_EQ(kids[1], none);
    EXPECT_EQ(engine.roots().size(), 25u);
    EXPECT_EQ(engine.objectCount(), 25u);
}

}  // namespace
}  // namespace sh::test
