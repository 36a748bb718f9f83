/*
 * Turns the pointer into world positions for dragged objects and detects whether they have moved
 * between samples.
 */
#include "rooms/common/drag_motion.h"

#include "platform/engine/camera.h"
#include "platform/engine/input.h"

namespace game {

std::optional<sh::Vec3> pointerWorldPoint(sh::Engine& engine, float depth) {
    const sh::Camera* camera = sh::Camera::main(engine);
    if (!camera) {
        engine.log().error("scene fault: no main camera to place a dragged object");
        return std::nullopt;
    }
    const sh::Vec2 p = engine.service<sh::Input>().pointerPosition();
    return camera->screenToWorld({p.x, p.y, depth});
}

// An object at x 2 gripped at x 1.5 gets the offset 0.5; with the pointer at 3, dragTarget() then
// gives 3.5 if the depth is the same.
sh::Vec3 gripOffset(sh::Engine& engine, sh::Vec3 objectPosition, float depth) {
    const auto pointer = pointerWorldPoint(engine, depth);
    return pointer ? objectPosition - *pointer : sh::Vec3{};
}

std::optional<sh::Vec3> dragTarget(sh::Engine& engine, sh::Vec3 offset, float depth) {
    const auto pointer = pointerWorldPoint(engine, depth);
    if (!pointer) return std::nullopt;
    const sh::Vec3 p = *pointer + offset;
    return sh::Vec3{p.x, p.y, 0};
}

// Starting from a = 0, x positions 0, 1, 2, 3 on successive calls return false, true, false, true:
// a call that samples compares `current` with itself, so it cannot report movement.
bool sampleMovement(int32_t& a, sh::Vec3& cpos, sh::Vec3 current) {
    if (a == 0) {
        cpos = current;
        a = 1;
    }
    if (!(cpos == current)) a = 0;
    return a == 0;
}

}  // namespace game
