#pragma once
// A list of callbacks that other code subscribes to and unsubscribes from by the id it was given
// (callbacks cannot be compared, so the id is what names one). Main thread only.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sh {

template <class... Args>
class EventList {
  public:
    using Callback = std::function<void(Args...)>;
    using Id = uint32_t;

    // Adds a callback; returns its id (never 0).
    Id subscribe(Callback callback) {
        entries_.push_back({nextId_, std::move(callback)});
        return nextId_++;
    }
    // Removes the callback of `id`; an unknown id changes nothing.
    void unsubscribe(Id id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // Runs every callback in subscription order, from a snapshot: a callback may subscribe or
    // unsubscribe while the list runs.
    void raise(Args... args) const {
        if (entries_.empty()) return;
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot)
            if (e.callback) e.callback(args...);
    }

  private:
    struct Entry {
        Id id;
        Callback callback;
    };
    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

}  // namespace sh
