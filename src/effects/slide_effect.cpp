/*
 * Runs a delayed turn as a timed sequence, while an engine-wide flag tells whether a slide is
 * under way.
 */
#include "effects/slide_effect.h"

#include "platform/paramtween/param_tween.h"

namespace game {

void SlideEffect::slide() {
    startSequence(slideSteps());
}

void SlideEffect::rotateDone() {
    isSlideEffectDone(engine()) = true;
}

sh::Sequence SlideEffect::slideSteps() {
    // Cleared before the half-second wait, so the delay already counts as part of the slide.
    isSlideEffectDone(engine()) = false;
    co_await sh::Seconds{0.5};
    sh::ptween::rotateTo(object(), {{axis, angle},
                                    {"time", time},
                                    {"speed", speed},
                                    {"onComplete", "rotateDone"},
                                    {"onCompleteTarget", object()}});
    co_await sh::Seconds{time};
    if (auto* first = object().getComponent<SlideEffect>()) first->destroy();
}

}  // namespace game
