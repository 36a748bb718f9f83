/*
 * Ties colliders to the engine's services. Enabling one adds it to Physics, disabling removes it,
 * and in between a ray is tested against its world shape only while it takes part. The 3D and 2D
 * classes follow the same steps with a box and a rectangle.
 */
#include "platform/engine/collider.h"

#include "platform/engine/engine.h"
#include "platform/engine/physics.h"
#include "platform/engine/pointer_dispatch.h"

namespace sh {

namespace {
bool takesPart(const Component& c) {
    // A component queued for destruction can still count as enabled until the frame ends, so the
    // queue flag is tested as well.
    return c.isActiveAndEnabled() && !c.destroyQueued();
}
}  // namespace

std::optional<float> Collider::raycast(const Ray& ray, float maxDistance) const {
    if (!takesPart()) return std::nullopt;
    return rayEnters(worldBox(), ray, maxDistance);
}

bool Collider::takesPart() const {
    return sh::takesPart(*this);
}

// The first collider brings pointer dispatch with it: a collider is what makes an object pressable.
void Collider::onEnable() {
    engine().service<PointerDispatch>();
    engine().service<Physics>().add(*this);
}

void Collider::onDisable() {
    engine().service<Physics>().remove(*this);
}

std::optional<float> Collider2D::raycast(const Ray& ray, float maxDistance) const {
    if (!takesPart()) return std::nullopt;
    return rayEnters(worldRect(), ray, maxDistance);
}

bool Collider2D::takesPart() const {
    return sh::takesPart(*this);
}

void Collider2D::onEnable() {
    engine().service<PointerDispatch>();
    engine().service<Physics>().add(*this);
}

void Collider2D::onDisable() {
    engine().service<Physics>().remove(*this);
}

}  // namespace sh
