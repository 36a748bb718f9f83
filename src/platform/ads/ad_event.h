#pragma once
// An ad event: handlers attached by an owner and detached by the same owner, as an SDK's
// event lists are. Raised only by the SDK, on the main thread.

#include <functional>
#include <utility>
#include <vector>

namespace sh {

template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(Args...)>;

    void attach(const void* owner, Handler handler) {
        handlers_.push_back({owner, std::move(handler)});
    }
    // Removes every handler `owner` attached.
    void detach(const void* owner) {
        std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
    }
    size_t size() const { return handlers_.size(); }

    // A handler may detach itself or others while the event runs; each runs from a snapshot.
    void raise(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot) e.handler(args...);
    }

  private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

}  // namespace sh
