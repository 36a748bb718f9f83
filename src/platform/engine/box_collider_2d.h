#pragma once
// A flat box collider in the object's plane: `offset` and `size` in the object's local units.

#include "platform/engine/collider.h"

namespace sh {

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
  public:
    static constexpr const char* kTypeName = "BoxCollider2D";
    template <class V>
    void fields(V& v) {
        v("offset", offset);
        v("size", size);
        v("isTrigger", isTrigger);
    }
    static void lookups(Lookups& l) { l.mainCamera(); }

    Vec2 offset;
    // Zero means "fit the object": its sprite's size, or a unit square without a sprite.
    Vec2 size;

    void awake() override;
    OrientedRect worldRect() const override;
};

}  // namespace sh
