#pragma once
// The collider world: ray tests, pointer picking and trigger contacts.
//
// Trigger contacts run in the Contacts phase. A contact is reported once when a collider starts
// to overlap a trigger (3D with 3D, 2D with 2D), to the enabled components of the trigger's
// object, with the entering collider; when both are triggers each side hears of the other.
// Colliders of one object do not touch each other. A pair that stops overlapping, or in which
// either collider stops taking part, reports again when it overlaps anew.

#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/engine.h"

namespace sh {

struct RayHit {
    Collider* collider = nullptr;
    float distance = 0;  // world units from the ray's origin
    Vec3 point;
};

class Physics : public EngineService {
  public:
    explicit Physics(Engine& engine);

    // The nearest 3D collider (triggers included) the ray enters within maxDistance.
    std::optional<RayHit> raycast(const Ray& ray, float maxDistance) const;
    // The object of the nearest collider, 3D or 2D, under the ray; none when there is none.
    ObjectRef pick(const Ray& ray) const;

    // Colliders enter while they take part; the collider base classes keep this up to date.
    void add(Collider& c) { colliders_.push_back(&c); }
    void remove(Collider& c) { std::erase(colliders_, &c); }
    void add(Collider2D& c) { colliders2D_.push_back(&c); }
    void remove(Collider2D& c) { std::erase(colliders2D_, &c); }
    size_t colliderCount() const { return colliders_.size() + colliders2D_.size(); }

    template <class C>
    using Pair = std::pair<CompRef<C>, CompRef<C>>;  // trigger, entering collider

  private:
    void runContacts();

    std::vector<Collider*> colliders_;  // in the order they started taking part
    std::vector<Collider2D*> colliders2D_;
    std::vector<Pair<Collider>> touching_;
    std::vector<Pair<Collider2D>> touching2D_;
};

}  // namespace sh
