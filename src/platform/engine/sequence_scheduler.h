#pragma once
// Runs the step sequences of one engine. Internal to the engine; components use
// Component::startSequence.

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/sequence.h"

namespace sh {

struct Clock;

struct SequenceEntry {
    Sequence root;
    std::coroutine_handle<> leaf;  // the innermost running child
    bool handedOver = false;       // `leaf` was just started or returned to: resume it now
    CompRefBase owner;
    const Clock* clock = nullptr;
    SequenceScheduler* scheduler = nullptr;
    uint64_t id = 0;
    uint64_t eventWait = 0;  // counts event waits, so that a stale Wake finds no match
    WaitKind wait = WaitKind::None;
    double until = 0;
    uint64_t issuedFrame = 0;
    bool finished = false;
    bool stopped = false;
};

class SequenceScheduler {
  public:
    explicit SequenceScheduler(const Clock& clock) : clock_(clock) {}
    ~SequenceScheduler();

    void start(Component& owner, Sequence sequence);
    // Resumes every sequence whose wait is over; sequences started meanwhile wait for next frame.
    void step();
    void stopOwnedBy(const Component& owner);
    // Resumes sequence `id` when it still waits for event wait `wait`, and its owner can run.
    void wake(uint64_t id, uint64_t wait);
    // Stops sequences whose owner is gone or inactive in the hierarchy.
    void stopInactive();
    size_t running() const { return entries_.size(); }

  private:
    bool ready(const SequenceEntry& e) const;
    void resume(SequenceEntry& e);
    void sweep();

    const Clock& clock_;
    std::vector<std::unique_ptr<SequenceEntry>> entries_;
    SequenceEntry* running_ = nullptr;
    uint64_t nextId_ = 1;
};

}  // namespace sh
