#pragma once
// A box collider in space: `center` and `size` in the object's local units, so the box scales,
// turns and moves with the object.

#include "platform/engine/collider.h"

namespace sh {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
  public:
    static constexpr const char* kTypeName = "BoxCollider";
    template <class V>
    void fields(V& v) {
        v("center", center);
        v("size", size);
        v("isTrigger", isTrigger);
    }
    static void lookups(Lookups& l) { l.mainCamera(); }  // the pointer finds colliders through it

    Vec3 center;
    // Zero means "fit the object": its sprite's size with a depth of 0.2, or a unit cube
    // without a sprite. Settled when the collider wakes.
    Vec3 size;

    void awake() override;
    OrientedBox worldBox() const override;
};

}  // namespace sh
