#pragma once
// Bobs its object 0.2 along +x from where it was created and back, for ever.

#include "platform/engine/component_type.h"

namespace game {

class LeftArrowEffect : public sh::ComponentOf<LeftArrowEffect> {
  public:
    static constexpr const char* kTypeName = "LeftArrowEffect";
    void start() override;
};

}  // namespace game
