#include "platform/tween/tween_wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace sh {
namespace {

class Chainer : public ComponentOf<Chainer> {
  public:
    static constexpr const char* kTypeName = "Chainer";
    Sequence chain() {
        co_await tween::finished(tween::localMoveTo(object(), {1, 0, 0}, 0.25));
        co_await tween::finished(tween::localMoveTo(object(), {2, 0, 0}, 0.25).delay(0.1));
        co_await tween::finished(tween::localMoveTo(object(), {3, 0, 0}, 0.25));
        endedAt = engine().clock().frame;
    }
    uint64_t endedAt = 0;
};

// An awaited chain lands on the same frames and positions as the same chain written with
// completion steps: each link goes on inside its predecessor's completion step.
TEST(TweenWait, AwaitedChainKeepsTheTimingOfCompletionSteps) {
    Engine awaited{{.echoLog = false}};
    Engine nested{{.echoLog = false}};
    ObjectRef a = awaited.createObject("a");
    ObjectRef n = nested.createObject("n");
    auto* chainer = a.addComponent<Chainer>();
    chainer->startSequence(chainer->chain());
    uint64_t nestedEnd = 0;
    tween::localMoveTo(n, {1, 0, 0}, 0.25).onComplete([&] {
        tween::localMoveTo(n, {2, 0, 0}, 0.25).delay(0.1).onComplete([&] {
            tween::localMoveTo(n, {3, 0, 0}, 0.25).onComplete([&] {
                nestedEnd = nested.clock().frame;
            });
        });
    });
    for (int i = 0; i < 60; ++i) {
        awaited.step(1.0 / 60);
        nested.step(1.0 / 60);
        ASSERT_EQ(a.localPosition(), n.localPosition()) << "frame " << i + 1;
    }
    EXPECT_GT(nestedEnd, 0u);
    EXPECT_EQ(chainer->endedAt, nestedEnd);
}

// A sequence whose tween's object is gone waits for good and ends with its owner, quietly.
TEST(TweenWait, TweenOfAGoneObjectLeavesTheSequenceWaiting) {
    Engine engine{{.echoLog = false}};
    ObjectRef o = engine.createObject("o");
    ObjectRef gone = engine.createObject("gone");
    auto* chainer = o.addComponent<Chainer>();
    bool after = false;
    chainer->startSequence([](ObjectRef target, bool& reached) -> Sequence {
        co_await tween::finished(tween::localMoveTo(target, {1, 0, 0}, 0.1));
        reached = true;
    }(gone, after));
    gone.destroy();
    for (int i = 0; i < 30; ++i) engine.step(1.0 / 60);
    EXPECT_FALSE(after);
    o.destroy();
    engine.step(1.0 / 60);
}

}  // namespace
}  // namespace sh
