#pragma once
// Breathes its object's x scale toward 0.98 and back, for ever.

#include "platform/engine/component_type.h"

namespace game {

class ArrowEffect : public sh::ComponentOf<ArrowEffect> {
  public:
    static constexpr const char* kTypeName = "ArrowEffect";
    void start() override;
};

}  // namespace game
