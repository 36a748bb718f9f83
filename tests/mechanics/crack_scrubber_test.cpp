/*
 * Moves a sponge onto named objects in a small built scene and checks what the scrubber does on
 * contact: which particle systems play, what is logged and what is removed. Each test builds its
 * own scene, whose constructor already runs one frame, so contacts come only from later moves. A
 * test notes the log length before a scrub when it wants just the lines that the scrub added.
 */
#include "mechanics/crack_scrubber.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/box_collider_2d.h"
#include "platform/engine/engine.h"
#include "platform/engine/particle_system.h"

namespace game::test {
namespace {

// A sponge with the trigger, the eleven cracks in a row far from it and the twenty particle
// objects; moving the sponge onto an object makes the contact.
class CrackScene {
  public:
    // The sponge waits at y -3 while the cracks lie at y 2, from x -5 for crack1 to x 5 for
    // crack11, so no boxes touch at first.
    CrackScene() {
        sponge = engine.createObject("sponge");
        sponge.setPosition({0, -3, 0});
        auto* trigger = sponge.addComponent<sh::BoxCollider2D>();
        trigger->size = {0.5f, 0.5f};
        trigger->isTrigger = true;
        sponge.addComponent<CrackScrubber>();
        for (int i = 1; i <= 11; ++i) flat("crack" + std::to_string(i), {float(i) - 6, 2, 0});
        for (int i = 1; i <= 20; ++i) {
            auto* p = engine.createObject("crackParticle" + std::to_string(i))
                          .addComponent<sh::ParticleSystem>();
            p->burstCount = 5;
        }
        // This frame gets the components started before a test moves the sponge or counts log
        // lines.
        engine.step(1.0 / 60);
    }
    sh::ObjectRef flat(const std::string& name, sh::Vec3 at) {
        sh::ObjectRef o = engine.createObject(name);
        o.setPosition(at);
        o.addComponent<sh::BoxCollider2D>()->size = {0.5f, 0.5f};
        return o;
    }
    // The named object must still exist, since its position is where the sponge goes. One step is
    // enough for the contact to be handled.
    void scrub(const std::string& name) {
        sponge.setPosition(engine.find(name).position());
        engine.step(1.0 / 60);
    }
    sh::ParticleSystem* particles(int n) {
        return engine.find("crackParticle" + std::to_string(n)).getComponent<sh::ParticleSystem>();
    }
    // Asks all twenty systems, so it suits scenes where none was destroyed; the test with a
    // missing object asks system 1 directly.
    std::set<int> playing() {
        std::set<int> on;
        for (int i = 1; i <= 20; ++i)
            if (particles(i)->isPlaying()) on.insert(i);
        return on;
    }
    // `from` is a line count taken earlier, which is also the index of the first line added
    // afterwards.
    std::vector<std::string> logSince(size_t from) {
        std::vector<std::string> out;
        for (size_t i = from; i < engine.log().lines().size(); ++i)
            out.push_back(engine.log().lines()[i].text);
        return out;
    }

    sh::Engine engine{{.echoLog = false}};
    sh::ObjectRef sponge;
};

TEST(CrackScrubberTest, EachCrackBurstsItsParticlesOnce) {
    struct Case {
        const char* crack;
        std::set<int> bursts;
        std::vector<std::string> log;
    };
    // The particle numbers run on from crack to crack, so 1 to 20 are each used once. Only the
    // first two cracks log a third line.
    const std::vector<Case> cases{
        {"crack1", {1, 2}, {"Trigger sponge", "Trigger crack1", "crack1*******"}},
        {"crack2", {3, 4, 5}, {"Trigger sponge", "Trigger crack2", "crack2"}},
        {"crack3", {6}, {"Trigger sponge", "Trigger crack3"}},
        {"crack4", {7, 8}, {"Trigger sponge", "Trigger crack4"}},
        {"crack5", {9}, {"Trigger sponge", "Trigger crack5"}},
        {"crack6", {10, 11, 12}, {"Trigger sponge", "Trigger crack6"}},
        {"crack7", {13, 14}, {"Trigger sponge", "Trigger crack7"}},
        {"crack8", {15}, {"Trigger sponge", "Trigger crack8"}},
        {"crack9", {16}, {"Trigger sponge", "Trigger crack9"}},
        {"crack10", {17, 18}, {"Trigger sponge", "Trigger crack10"}},
        {"crack11", {19, 20}, {"Trigger sponge", "Trigger crack11"}},
    };
    // A new scene for each case, because a scrubbed crack is gone and its particles would still
    // count as playing for the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crack);
        CrackScene scene;
        const size_t from = scene.engine.log().lines().size();
        scene.scrub(c.crack);
        EXPECT_EQ(scene.playing(), c.bursts);
        EXPECT_EQ(scene.logSince(from), c.log);
        EXPECT_FALSE(scene.engine.find(c.crack)) << "the crack is gone";
        EXPECT_EQ(scene.engine.log().errorCount(), 0u);
    }
}

TEST(CrackScrubberTest, AnythingThatEntersIsRemovedButOnlyCracksBurst) {
    CrackScene scene;
    // Level with the sponge but 5 units to its right, so the half-unit boxes meet only when the
    // sponge is moved.
    scene.flat("pebble", {5, -3, 0});
    scene.scrub("pebble");
    EXPECT_FALSE(scene.engine.find("pebble"));
    EXPECT_TRUE(scene.playing().empty());
    EXPECT_TRUE(scene.engine.log().contains("Trigger pebble"));
}

TEST(CrackScrubberTest, APlayingSystemIsNotRestarted) {
    CrackScene scene;
    scene.particles(6)->play();
    scene.engine.step(1.0 / 60);
    // The first burst must be out before the scrub, or an unchanged count afterwards would prove
    // nothing.
    ASSERT_EQ(scene.particles(6)->particles().size(), 5u);
    scene.scrub("crack3");
    EXPECT_EQ(scene.particles(6)->particles().size(), 5u) << "a restart would burst again";
}

TEST(CrackScrubberTest, AMissingParticleObjectIsTheScenesFault) {
    CrackScene scene;
    // Removed at once, so the lookup during the scrub can't find it any more.
    scene.engine.find("crackParticle2").destroyImmediate();
    scene.scrub("crack1");
    EXPECT_TRUE(scene.engine.log().contains("scene fault: no particle system on 'crackParticle2'"));
    // Crack1 uses systems 1 and 2; the missing second one doesn't keep the first from playing.
    EXPECT_TRUE(scene.particles(1)->isPlaying());
}

}  // namespace
}  // namespace game::test
