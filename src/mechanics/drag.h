#pragma once
// Makes its object follow the pointer while it is held, keeping the grabbed point under the
// finger, and tells subscribed code when a drag starts, moves and ends. It places nothing.

#include <optional>

#include "mechanics/drag_notifications.h"
#include "platform/engine/component_type.h"

namespace game {

class Drag : public sh::ComponentOf<Drag>, public DragNotifications {
  public:
    static constexpr const char* kTypeName = "Drag";
    static void lookups(sh::Lookups& l) { l.mainCamera(); }

    // The object's world position minus the pointer's world point, taken at the press.
    sh::Vec3 offset() const { return offset_; }

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

  private:
    // The pointer's world point through the main camera; none (logged) without a camera.
    std::optional<sh::Vec3> pointerWorldPoint() const;

    // Never written: its z is the depth at which the pointer becomes a world point.
    sh::Vec3 screenPoint_;
    sh::Vec3 offset_;
};

}  // namespace game
