#pragma once
// What every drag component tells subscribed code: a drag started (after the press was
// handled), moved (after each drag step) and ended (on the release). Nothing in the game
// subscribes; other code may.

#include <functional>

#include "platform/engine/event_list.h"

namespace game {

class DragNotifications {
  public:
    using Action = std::function<void()>;
    using ActionId = sh::EventList<>::Id;
    enum class Notification { Down, Move, Up };

    ActionId attach(Notification when, Action action) {
        return list(when).subscribe(std::move(action));
    }
    void detach(Notification when, ActionId id) { list(when).unsubscribe(id); }

  protected:
    void raise(Notification when) { list(when).raise(); }

  private:
    sh::EventList<>& list(Notification when) {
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

    sh::EventList<> ActionDownEvent_;
    sh::EventList<> ActionMoveEvent_;
    sh::EventList<> ActionUpEvent_;
};

}  // namespace game
