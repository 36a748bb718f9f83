#pragma once
// Spins its object about z, two turns a cycle, for ever.

#include "platform/engine/component_type.h"

namespace game {

class LoopRotate : public sh::ComponentOf<LoopRotate> {
  public:
    static constexpr const char* kTypeName = "LoopRotate";
    void start() override;
};

}  // namespace game
