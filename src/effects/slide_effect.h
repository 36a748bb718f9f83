#pragma once
// A one-off turn of its object: after 0.5 s a rotate tween of one axis, and after `time` more
// seconds the object's first SlideEffect is removed. Nothing in the game starts it; placed in a
// scene it does nothing. isSlideEffectDone (engine-wide, true at start) is false from the start
// of a slide until its tween arrives.

#include <string>

#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"
#include "platform/engine/sequence.h"

namespace game {

struct SlideState : sh::EngineService {
    bool isSlideEffectDone = true;
};

class SlideEffect : public sh::ComponentOf<SlideEffect> {
  public:
    static constexpr const char* kTypeName = "SlideEffect";
    static void handlers(sh::HandlerTable<SlideEffect>& h) {
        h.add("rotateDone", &SlideEffect::rotateDone);
    }
    static void lookups(sh::Lookups& l) { l.delayedCall("rotateDone"); }  // its tween's end

    SlideEffect() = default;
    // axis names the rotate parameter ("x", "y" or "z") that is set to angle (degrees).
    SlideEffect(float degrees, float seconds, float rate, std::string axisName)
        : angle(degrees), time(seconds), speed(rate), axis(std::move(axisName)) {}

    static bool& isSlideEffectDone(sh::Engine& engine) {
        return engine.service<SlideState>().isSlideEffectDone;
    }

    // Starts the slide as a step sequence of this component.
    void slide();
    // Completion of the slide's tween, reached by name.
    void rotateDone();

  private:
    sh::Sequence slideSteps();

    float angle = 0;
    float time = 0;
    float speed = 0;
    std::string axis;
};

}  // namespace game
