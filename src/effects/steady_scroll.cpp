/*
 * Moves the object by speed × direction × frame time in each update, turned by its own rotation;
 * calm motion skips the step.
 */
#include "effects/steady_scroll.h"

#include "access/play_modes.h"
#include "platform/engine/engine.h"

namespace game {

void SteadyScroll::update() {
    if (playModeOn(engine(), PlayMode::Calm)) return;
    const float dt = float(engine().clock().deltaTime);
    // With the default fields a frame of 0.02 s gives x = 3 × -1 × 0.02 = -0.06.
    const sh::Vec3 local{speed.x * direction.x * dt, speed.y * direction.y * dt, 0};
    const sh::ObjectRef obj = object();
    obj.setPosition(obj.position() + obj.rotation().rotate(local));
}

}  // namespace game
