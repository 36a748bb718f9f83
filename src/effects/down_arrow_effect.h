#pragma once
// Bobs its object 0.2 down from where it was created and back, for ever.

#include "platform/engine/component_type.h"

namespace game {

class DownArrowEffect : public sh::ComponentOf<DownArrowEffect> {
  public:
    static constexpr const char* kTypeName = "DownArrowEffect";
    void start() override;
};

}  // namespace game
