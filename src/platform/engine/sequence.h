#pragma once
// Step sequences: coroutines that wait between steps.
//
//   Sequence blink(MyComp& self) {
//       co_await Seconds{0.5};        // game time
//       co_await RealSeconds{0.05};   // real time, unaffected by the game's time scale
//       co_await NextFrame{};
//       co_await other(self);         // runs another sequence and waits for it to finish
//   }
//   startSequence(blink(*this));
//
// A started sequence runs at once until its first wait. Waiting sequences are resumed in the
// sequence phase of the frame (after the per-frame steps). A sequence stops, its frames
// destroyed, when the owning component is destroyed or its object is deactivated.

#include <cstdint>
#include <exception>

#include "platform/engine/coroutine.h"

namespace sh {

struct SequenceEntry;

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
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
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
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

enum class WaitKind : uint8_t { None, Frame, GameTime, RealTime };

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

}  // namespace sh
