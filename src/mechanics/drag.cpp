#include "mechanics/drag.h"

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace game {

sh::EventList<>& Drag::list(Notification when) {
    switch (when) {
        case Notification::Down:
            return ActionDownEvent_;
        case Notification::Move:
            return ActionMoveEvent_;
        case Notification::Up:
            break;
    }
    return ActionUpEvent_;
}

Drag::ActionId Drag::attach(Notification when, Action action) {
    return list(when).subscribe(std::move(action));
}

void Drag::detach(Notification when, ActionId id) {
    list(when).unsubscribe(id);
}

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
    offset_ = gameObject().position() - *point;
    ActionDownEvent_.raise();
}

void Drag::onPointerDrag() {
    const auto point = pointerWorldPoint();
    if (!point) return;
    const sh::Vec3 target = *point + offset_;
    gameObject().setPosition({target.x, target.y, 0});
    ActionMoveEvent_.raise();
}

void Drag::onPointerUp() {
    engine().app().setCursorVisible(true);
    ActionUpEvent_.raise();
}

}  // namespace game
