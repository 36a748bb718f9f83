#pragma once
// Makes its object follow the pointer while it is held, keeping the grabbed point under the
// finger, and tells subscribed code when a drag starts, moves and ends. It places nothing.

#include <functional>
#include <optional>

#include "platform/engine/component_type.h"
#include "platform/engine/event_list.h"

namespace game {

class Drag : public sh::ComponentOf<Drag> {
public:
    static constexpr const char* kTypeName = "Drag";

    using Action = std::function<void()>;
    using ActionId = sh::EventList<>::Id;
    enum class Notification { Down, Move, Up };
    // Down: after the press has been handled. Move: after each drag step. Up: on the release.
    ActionId attach(Notification when, Action action);
    void detach(Notification when, ActionId id);

    // The object's world position minus the pointer's world point, taken at the press.
    sh::Vec3 offset() const { return offset_; }

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    // The pointer's world point through the main camera; none (logged) without a camera.
    std::optional<sh::Vec3> pointerWorldPoint() const;
    sh::EventList<>& list(Notification when);

    // Never written: its z is the depth at which the pointer becomes a world point.
    sh::Vec3 screenPoint_;
    sh::Vec3 offset_;
    sh::EventList<> ActionDownEvent_;
    sh::EventList<> ActionMoveEvent_;
    sh::EventList<> ActionUpEvent_;
};

}  // namespace game
