/*
 * Steps an engine in quarter seconds and checks the pose an Animator gives its object from keys
 * written as text. The helper fills in the keys and calls rebind(), which reads them and applies
 * the first pose at once, so some checks need no frame at all.
 */
#include "platform/engine/animator.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"

namespace {

class AnimatorTest : public ::testing::Test {
  protected:
    sh::Animator* animator(std::vector<std::string> keys, bool loop = true) {
        // A z of 5 shows whether the animator leaves z alone, as keys give just x and y.
        obj.setLocalPosition({0, 0, 5});
        auto* a = obj.addComponent<sh::Animator>();
        a->keys = std::move(keys);
        a->loop = loop;
        a->rebind();
        return a;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(0.25);
    }
    sh::Engine engine{{.echoLog = false}};
    sh::ObjectRef obj = engine.createObject("spray");
    sh::SpriteRenderer* renderer = obj.addComponent<sh::SpriteRenderer>();
};

TEST_F(AnimatorTest, KeysAreInterpolatedPerPropertyAndTheSpriteSwitchesAtItsKeys) {
    animator({"0 position=0,0 scale=1,1 rotation=0 sprite=fx/a",
              "1 position=2,-2 rotation=90 sprite=fx/b", "2 scale=3,3"},
             false);
    EXPECT_EQ(renderer->sprite, "fx/a");
    struct Step {
        int frames;
        sh::Vec3 position;
        float scale, rotation;
        const char* sprite;
    };
    // The key at 1 has no scale, so scale runs straight from 1 at time 0 to 3 at time 2 and is 1.5
    // at t = 0.5. Position and rotation are halfway to the key at 1 by then, while the sprite does
    // not change until its key is reached.
    const Step steps[] = {
        {2, {1, -1, 5}, 1.5f, 45, "fx/a"},  // t = 0.5
        {2, {2, -2, 5}, 2, 90, "fx/b"},     // t = 1: the object's own z is kept
        {8, {2, -2, 5}, 3, 90, "fx/b"},     // past the end: held
    };
    for (const Step& s : steps) {
        frames(s.frames);
        EXPECT_EQ(obj.localPosition(), s.position);
        EXPECT_FLOAT_EQ(obj.localScale().x, s.scale);
        EXPECT_NEAR(obj.localEulerAngles().z, s.rotation, 1e-3);
        EXPECT_EQ(renderer->sprite, s.sprite);
    }
}

TEST_F(AnimatorTest, LoopingWrapsAndRebindReturnsToTheFirstPose) {
    auto* a = animator({"0 position=0,0", "1 position=4,0"});
    frames(5);  // t = 1.25 wraps to 0.25
    // A quarter of the way from 0 to 4.
    EXPECT_FLOAT_EQ(obj.localPosition().x, 1);
    a->setEnabled(false);
    frames(2);
    EXPECT_FLOAT_EQ(obj.localPosition().x, 1);  // a disabled animator holds its pose
    a->rebind();
    EXPECT_EQ(a->time(), 0);
    EXPECT_FLOAT_EQ(obj.localPosition().x, 0);
}

TEST_F(AnimatorTest, FaultyKeysAreLoggedWithTheObjectAndSkipped) {
    animator({"soon position=1,1", "0 wobble=3", "0.5 position=x,y", "1 position=2,2"});
    // One error each for the unreadable time, the unknown property and the unreadable position.
    EXPECT_EQ(engine.log().errorCount(), 3u);
    EXPECT_NE(engine.log().lines().front().text.find("'spray'"), std::string::npos);
    // No frame has run, so a time before the first good key already takes that key's pose.
    EXPECT_FLOAT_EQ(obj.localPosition().x, 2);  // the one good key holds
}

}  // namespace
