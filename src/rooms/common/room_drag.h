#pragma once
// What every room's drag component shares: the movement flag (the fields "a" and "cpos"), the
// grip that keeps an object from jumping to the finger, and the place a released object goes
// back to. A room's drag derives from RoomDrag<ItsClass> and keeps only what its objects do.

#include <cstdint>
#include <optional>

#include "mechanics/drag_notifications.h"
#include "platform/engine/component_type.h"
#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "rooms/common/drag_motion.h"

namespace game {

template <class Drag>
class RoomDrag : public sh::ComponentOf<Drag>, public DragNotifications {
  public:
    template <class V>
    void fields(V& v) {
        v("a", a);
        v("cpos", cpos);
    }

    // Movement flag: 0 only in a drag frame in which the object has moved since the last sample.
    int32_t a = 0;
    sh::Vec3 cpos;

    // The place a released object returns to (its local position when this was attached).
    sh::Vec3 restPosition() const { return rest_; }

    void awake() override { rest_ = this->object().localPosition(); }

  protected:
    // On the press: the offset from the finger to the object.
    void grip() { offset_ = gripOffset(this->engine(), this->object().position(), kDepth); }
    // Where the finger takes the object this frame; nullopt without a camera (fault logged).
    std::optional<sh::Vec3> fingerTarget() { return dragTarget(this->engine(), offset_, kDepth); }
    // Moves the object under the finger.
    void followFinger() {
        if (const auto p = fingerTarget()) this->object().setPosition(*p);
    }
    // Samples the movement flag; whether the object has moved since the last sample.
    bool moved() { return sampleMovement(a, cpos, this->object().position()); }
    // On the release: back where it rested.
    void goBack() { this->object().setLocalPosition(rest_); }

  private:
    static constexpr float kDepth =
        0;  // the screen depth that turns the pointer into a world point
    sh::Vec3 offset_;
    sh::Vec3 rest_;
};

}  // namespace game
