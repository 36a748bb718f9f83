/*
 * Steps a real engine with a bin trigger in it and checks what becomes of an item that overlaps
 * the bin: what is logged, which parent, position and components the item ends with, and when the
 * bin sound starts. A test loads a scene with room(), adds items to the running scene with
 * waste(), and calls step() so that contacts, tweens and removals can happen. Since the sound
 * comes at the end of a hop, the count of started sounds also tells which hops are over.
 */
#include "mechanics/dustbin_trigger.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/assets.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/audio_system.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/paramtween/param_tween.h"

namespace game::test {
namespace {

// Stand-ins named as the rooms' drag and pulse components, which the bin removes by name.
class FakeDrag : public sh::ComponentOf<FakeDrag> {
  public:
    static constexpr const char* kTypeName = "BedroomDrag";
};
class FakePulse : public sh::ComponentOf<FakePulse> {
  public:
    static constexpr const char* kTypeName = "ScaleBtnEffect";
    // The tween runs on the item's own object, so ptween::count(item) is 1 after this and drops to
    // 0 when the bin takes the item over.
    void start() override {
        sh::ptween::scaleTo(object(),
                            {{"x", 0.9}, {"y", 0.9}, {"time", 0.7}, {"loopType", "pingPong"}});
    }
};

struct BinSounds : sh::AudioDevice {
    int started = 0;
    int start(const std::string& file, float, bool) override {
        if (file.find("bin") != std::string::npos) ++started;
        return 1;
    }
    void stop(int) override {}
    void setMasterVolume(float) override {}
    void setPaused(bool) override {}
};

// A bin's fields as its scene sets them.
struct BinFields {
    bool takesDrag = false;
    bool hops = false;
    sh::Vec3 hopTo;
};
// The bedroom's and the study's bin.
constexpr BinFields kSwallows{.takesDrag = true, .hops = true, .hopTo = {-0.19f, 0, 0}};

class Dustbin : public ::testing::Test {
  protected:
    Dustbin() : engine({.echoLog = false}) {
        engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
        engine.service<sh::AudioSystem>().attachDevice(&sounds);
    }
    // Detaches the device before the members go. As sounds is declared ahead of engine it is also
    // destroyed after it, so the engine's pointer never outlives its target.
    ~Dustbin() override { engine.service<sh::AudioSystem>().attachDevice(nullptr); }

    // A room with a bin trigger named `binName` at (3, -1.6), set as `like` is.
    void room(BinFields like = kSwallows, const std::string& binName = "dustbin") {
        // Numbered by the scenes registered so far, so a test that calls room() once per case gets
        // a new name each time.
        const std::string scene = "Room" + std::to_string(engine.scenes().size());
        // The builder runs when the scene is loaded, so it holds like and binName by value; bin
        // refers to the new bin only after loadSceneNow below.
        engine.registerScene(
            {scene, "", [this, like, binName](sh::Engine& e) {
                 bin = e.createObject(binName);
                 bin.setPosition({3, -1.6f, 0});
                 auto* trigger = bin.addComponent<sh::BoxCollider>();
                 trigger->size = {1.5f, 1.8f, 1};
                 trigger->isTrigger = true;
                 auto* dustbin = bin.addComponent<DustbinTrigger>();
                 dustbin->takesDrag = like.takesDrag;
                 dustbin->hops = like.hops;
                 dustbin->hopTo = like.hopTo;
                 auto* a = e.createObject("dustbinsound").addComponent<sh::AudioSource>();
                 a->clip = "bin";
                 a->playOnAwake = false;
             }});
        ASSERT_TRUE(engine.loadSceneNow(scene));
    }
    // Items go straight into the engine once room() has loaded the scene. The bin spans x 2.25 to
    // 3.75 and y -2.5 to -0.7, so a 0.8 wide item overlaps it at (3.2, -1.5) but not at (6, 0),
    // where its left edge is at 5.6.
    sh::ObjectRef waste(const std::string& name, sh::Vec3 at, const std::string& tag = "Waste") {
        sh::ObjectRef o = engine.createObject(name);
        o.setTag(tag);
        o.setPosition(at);
        o.addComponent<sh::SpriteRenderer>()->sortingLayer = "ConsentButtons";
        o.addComponent<sh::BoxCollider>()->size = {0.8f, 0.8f, 0.2f};
        o.addComponent<FakeDrag>();
        o.addComponent<FakePulse>();
        return o;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(1.0 / 60);
    }

    BinSounds sounds;
    sh::Engine engine;
    sh::ObjectRef bin;
};

TEST_F(Dustbin, OnlyWasteLeavesATrace) {
    room();
    const sh::ObjectRef pillow = waste("pillow", {8, 0, 0}, "Items");
    step();
    pillow.setPosition({3, -1.6f, 0});
    // Sixty frames outlast a whole hop, which ends within 43, so a late sound would show.
    step(60);
    EXPECT_EQ(engine.log().count("crack1*******"), 0u);
    EXPECT_EQ(bin.childCount(), 0);
    EXPECT_TRUE(pillow.getComponent<FakeDrag>());
    EXPECT_EQ(sounds.started, 0);
}

// The fields ask for the drag's removal and a hop, yet the name decides: the contact is logged,
// once for 60 frames of overlap, and the item keeps its components.
TEST_F(Dustbin, ATriggerNotNamedDustbinOnlyLogs) {
    room(kSwallows, "toybox");
    const sh::ObjectRef can = waste("can", {3, -1.6f, 0});
    step(60);
    EXPECT_EQ(engine.log().count("crack1*******"), 1u);
    EXPECT_EQ(bin.childCount(), 0);
    EXPECT_TRUE(can.getComponent<FakeDrag>());
    EXPECT_TRUE(can.getComponent<FakePulse>());
    EXPECT_EQ(sounds.started, 0);
}

TEST_F(Dustbin, SwallowsAndHopsAsItsFieldsSay) {
    struct Case {
        const char* name;
        bool takesDrag;
        std::optional<sh::Vec3> landing;  // none: no hop, no sound
    };
    const Case cases[] = {
        {"the bedroom's and the study's", true, sh::Vec3{-0.19f, 0, 0}},
        {"the living room's", true, sh::Vec3{-0.19f, -0.13f, 0}},
        {"one that only keeps the waste", false, std::nullopt},
        {"one that takes the drag and holds the waste still", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sounds.started = 0;
        // The log keeps growing over the cases, so each compares with the count before it.
        const size_t logged = engine.log().count("crack1*******");
        room({.takesDrag = c.takesDrag,
              .hops = c.landing.has_value(),
              .hopTo = c.landing.value_or(sh::Vec3{})});
        const sh::ObjectRef can = waste("can", {6, 0, 0});
        step(2);
        EXPECT_EQ(sh::ptween::count(can), 1);  // pulsing
        can.setPosition({3.2f, -1.5f, 0});
        step();
        // Taken over in the frame of the contact.
        EXPECT_EQ(bin.childCount(), 1);
        EXPECT_EQ(can.parent(), bin);
        EXPECT_EQ(can.localPosition(), (sh::Vec3{-0.65f, 1.54f, 0}));
        EXPECT_EQ(can.getComponent<sh::SpriteRenderer>()->sortingLayer, "Default");
        EXPECT_EQ(sh::ptween::count(can), 0);
        // The tween is gone in the contact frame, while the components are looked for one frame
        // later. The pulse goes in each case, the drag and collider only with takesDrag.
        step();
        EXPECT_FALSE(can.getComponent<FakePulse>());
        EXPECT_EQ(bool(can.getComponent<FakeDrag>()), !c.takesDrag);
        EXPECT_EQ(bool(can.getComponent<sh::BoxCollider>()), !c.takesDrag);

        step(20);  // mid-hop the item is up in the air
        if (c.landing) {
            EXPECT_GT(can.localPosition().y, 1.54f);
        }
        // With the contact frame this makes 1 + 1 + 20 + 21 = 43 frames, by which a hop has landed
        // and sounded.
        step(21);
        EXPECT_EQ(can.localPosition(), c.landing.value_or(sh::Vec3{-0.65f, 1.54f, 0}));
        EXPECT_EQ(sounds.started, c.landing ? 1 : 0);
        EXPECT_EQ(engine.log().count("crack1*******"), logged + 1);
        if (!c.takesDrag) {
            // Waste that keeps its drag can be taken out and swallowed again.
            can.setParent({});
            can.setPosition({6, 0, 0});
            // A frame away from the bin ends the overlap, so coming back is a new contact and logs
            // again.
            step();
            can.setPosition({3.2f, -1.5f, 0});
            step();
            EXPECT_EQ(can.parent(), bin);
            EXPECT_EQ(engine.log().count("crack1*******"), logged + 2);
        }
    }
}

TEST_F(Dustbin, EachItemSoundsAtTheEndOfItsOwnHop) {
    room();
    const sh::ObjectRef first = waste("apple", {3, -1.6f, 0});
    step(20);
    const sh::ObjectRef second = waste("paper", {3, -1.6f, 0});
    step(1);
    EXPECT_EQ(bin.childCount(), 2);
    // The first item is now at 20 + 1 + 22 = 43 frames and has sounded, the second only at 23; the
    // next 20 frames bring it to 43 too.
    step(22);
    EXPECT_EQ(sounds.started, 1);
    step(20);
    EXPECT_EQ(sounds.started, 2);
    EXPECT_EQ(first.localPosition(), second.localPosition());
}

}  // namespace
}  // namespace game::test
