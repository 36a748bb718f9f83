#pragma once
// Turns its object slowly about z for about twelve minutes, once.

#include "platform/engine/component_type.h"

namespace game {

class Rotation : public sh::ComponentOf<Rotation> {
  public:
    static constexpr const char* kTypeName = "Rotation";
    void start() override;
};

}  // namespace game
