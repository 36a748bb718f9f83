/*
 * Turns the state of the primary pointer into down, drag and up calls on the components of the
 * pressed object. Each run ends an old press first, then either starts a new one or continues the
 * held one. The receivers are chosen at the press and kept as references until the release, so
 * dragging does not pick again.
 */
#include "platform/engine/pointer_dispatch.h"

#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/physics.h"

namespace sh {

PointerDispatch::PointerDispatch(Engine& engine)
    : engine_(engine), input_(engine.service<Input>()), physics_(engine.service<Physics>()) {
    engine.addHook(Phase::Pointer, 0, [this] { run(); });
}

template <class F>
void PointerDispatch::tellReceivers(F&& call) {
    // Each reference is resolved just before its call, because an earlier receiver may have
    // destroyed or disabled a later one.
    for (const CompRefBase& ref : receivers_) {
        Component* c = ref.getBase();
        if (c && c->isActiveAndEnabled() && !c->destroyQueued()) call(*c);
    }
}

void PointerDispatch::run() {
    // A pointer no longer held counts as released, whatever hid the release (an overlay's claim).
    if (!receivers_.empty() &&
        (input_.pointerWentUp() || !input_.pointerHeld() || input_.pointerWentDown())) {
        tellReceivers([](Component& c) { c.onPointerUp(); });
        receivers_.clear();
        target_ = {};
    }
    if (input_.pointerWentDown()) {
        receivers_.clear();
        target_ = {};
        const Camera* camera = Camera::main(engine_);
        if (!camera) {
            // A scene without colliders has nothing to press, so there a missing camera is no
            // error.
            if (physics_.colliderCount() > 0)
                engine_.log().error("scene fault: no main camera to find what the pointer pressed");
            return;
        }
        const Vec2 p = input_.pointerPosition();
        target_ = physics_.pick(camera->screenPointToRay({p.x, p.y, 0}));
        if (!target_) return;
        for (const auto& c : target_.components())
            if (c->isActiveAndEnabled() && !c->destroyQueued()) receivers_.emplace_back(c.get());
        tellReceivers([](Component& c) { c.onPointerDown(); });
    } else if (input_.pointerHeld() && !receivers_.empty()) {
        tellReceivers([](Component& c) { c.onPointerDrag(); });
    }
}

}  // namespace sh
