#pragma once
// Step sequences: coroutines that wait between steps.
//
//   Sequence blink(MyComp& self) {
//       co_await Seconds{0.5};        // game time
//       co_await RealSeconds{0.05};   // real time, unaffected by the game's time scale
//       co_await NextFrame{};
//       co_await other(self);         // runs another sequence and waits for it to finish
//       co_await handedOver;          // a Signal that something outside the sequence fires
//   }
//   startSequence(blink(*this));
//
// A started sequence runs at once until its first wait. Waiting sequences are resumed in the
// sequence phase of the frame (after the per-frame steps). A sequence stops, its frames
// destroyed, when the owning component is destroyed or its object is deactivated.

#include <cstdint>
#include <exception>
#include <functional>

#include "platform/engine/coroutine.h"

namespace sh {

struct SequenceEntry;
class SequenceScheduler;

class Sequence {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        SequenceEntry* entry = nullptr;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    Handle handle() const { return handle_; }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a sequence runs it as a child; the parent resumes when the child has finished.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

enum class WaitKind : uint8_t { None, Frame, GameTime, RealTime, Event };

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct Seconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct RealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Ends one wait for an event (see WaitFor). Calling it resumes the waiting sequence at once,
// inside the caller's step, so what the sequence does next happens in that same step: a tween
// made then starts as one made by the tween's completion step would. It does nothing when the
// sequence has stopped, its owner is gone or inactive, or the wait is already over.
class Wake {
  public:
    Wake() = default;
    void operator()() const;

  private:
    friend struct WaitFor;
    Wake(SequenceScheduler* scheduler, uint64_t id, uint64_t wait)
        : scheduler_(scheduler), id_(id), wait_(wait) {}
    SequenceScheduler* scheduler_ = nullptr;
    uint64_t id_ = 0;
    uint64_t wait_ = 0;
};

// Waits until something outside the sequence calls the Wake that `arm` is handed. Build the
// waits of other libraries on it (a tween's completion step, a Signal).
struct WaitFor {
    std::function<void(Wake)> arm;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// A one-shot event one sequence awaits: fire() resumes the waiting sequence at once. Fired while
// nobody waits, it is kept, and the next co_await goes straight on.
class Signal {
  public:
    void fire();
    // Fired while nobody waited, and not awaited since.
    bool fired() const { return fired_; }
    bool await_ready() const noexcept { return fired_; }
    void await_suspend(Sequence::Handle h);
    void await_resume() noexcept { fired_ = false; }

  private:
    Wake waiter_;
    bool waiting_ = false;
    bool fired_ = false;
};

}  // namespace sh
