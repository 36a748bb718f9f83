#pragma once
// Pulses its object's x and y scale toward 0.9 (an absolute scale) and back, for ever.
// The pulse belongs to the object, not to this component: removeFrom() ends it.

#include "platform/engine/component_type.h"

namespace game {

class PulseEffect : public sh::ComponentOf<PulseEffect> {
  public:
    static constexpr const char* kTypeName = "ScaleBtnEffect";
    void start() override;

    // Ends `object`'s pulse: removes the component (at the end of the frame) and stops the
    // object's parameter tweens, which run on without the component otherwise.
    static void removeFrom(sh::ObjectRef object);
};

}  // namespace game
