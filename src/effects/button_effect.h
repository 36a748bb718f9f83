#pragma once
// Wobbles its object about z between +5 and -5 degrees, for ever.

#include "platform/engine/component_type.h"

namespace game {

class ButtonEffect : public sh::ComponentOf<ButtonEffect> {
  public:
    static constexpr const char* kTypeName = "ButtonEffect";
    void start() override;
};

}  // namespace game
