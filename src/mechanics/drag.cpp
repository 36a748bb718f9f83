/*
 * Moves the object with the pointer by keeping the offset measured at the press. The press stores
 * it, each drag step adds it to the new pointer point, and each stage then notifies subscribers.
 * Without a main camera, press and drag do nothing beyond the logged error.
 */
#include "mechanics/drag.h"

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace game {

std::optional<sh::Vec3> Drag::pointerWorldPoint() const {
    const sh::Camera* cam = sh::Camera::main(engine());
    if (!cam) {
        engine().log().error("scene fault: Drag on '" + name() + "' finds no main camera");
        return std::nullopt;
    }
    const sh::Vec2 p = engine().service<sh::Input>().pointerPosition();
    return cam->screenToWorld({p.x, p.y, screenPoint_.z});
}

void Drag::onPointerDown() {
    const auto point = pointerWorldPoint();
    if (!point) return;
    // With the object at x 5 and the pointer at x 3, the offset is 2; dragging to x 4 puts the
    // object at 6.
    offset_ = object().position() - *point;
    raise(Notification::Down);
}

void Drag::onPointerDrag() {
    const auto point = pointerWorldPoint();
    if (!point) return;
    const sh::Vec3 target = *point + offset_;
    // The z of the sum is dropped, so a dragged object lies at world z 0 whatever its depth was
    // before.
    object().setPosition({target.x, target.y, 0});
    raise(Notification::Move);
}

void Drag::onPointerUp() {
    engine().app().setCursorVisible(true);
    raise(Notification::Up);
}

}  // namespace game
