#pragma once
// Pulses its object's x and y scale toward 0.9 (an absolute scale) and back, for ever.
// The pulse belongs to the object, not to this component: to end it, remove the component and
// then stop the object's parameter tweens with sh::ptween::stop(object).

#include "platform/engine/component_type.h"

namespace game {

class ScaleBtnEffect : public sh::ComponentOf<ScaleBtnEffect> {
  public:
    static constexpr const char* kTypeName = "ScaleBtnEffect";
    void start() override;
};

}  // namespace game
