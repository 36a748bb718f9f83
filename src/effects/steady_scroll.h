#pragma once
// Moves its object at a constant velocity along its own axes, with no wrap and no stop.

#include "platform/engine/component_type.h"
#include "platform/engine/math.h"

namespace game {

class SteadyScroll : public sh::ComponentOf<SteadyScroll> {
  public:
    static constexpr const char* kTypeName = "ScrollScript";
    template <class V>
    void fields(V& v) {
        v("speed", speed);
        v("direction", direction);
    }

    sh::Vec2 speed{3, 0};       // world units per second, per axis
    sh::Vec2 direction{-1, 0};  // sign or factor per axis

    void update() override;
};

}  // namespace game
