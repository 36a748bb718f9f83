/*
 * Runs coroutines that wait for frames, times or events, each tied to an owning component. Every
 * running sequence has one SequenceEntry, shared through the coroutines' promises: an awaiter
 * writes into it what is awaited, and the scheduler reads it to decide when to resume. step()
 * resumes the frame and time waits that are due, while event waits come back through Wake and
 * wake(). Stopping or finishing only sets a flag; sweep() later destroys the entry, and with it
 * the coroutine.
 */
#include "platform/engine/sequence.h"

#include <algorithm>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/sequence_scheduler.h"

namespace sh {

// --- the coroutine type ------------------------------------------------------------------------

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    // A Sequence owns its coroutine frame, so the old one is destroyed before the other's is taken
    // over. Without this test, self-assignment would destroy the frame it keeps.
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// A child that finishes and a parent that starts a child hand over through the scheduler, which
// resumes the next coroutine at once (SequenceScheduler::resume): the same order as a direct
// transfer, without needing tail calls, which some browsers' WebAssembly lacks.
void Sequence::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        p.entry->leaf = p.continuation;
        p.entry->handedOver = true;
        return;
    }
    // No continuation means this is the root, so the whole entry is done. Its frame stays
    // suspended here until sweep() removes the entry.
    p.entry->finished = true;
}

// The child shares its parent's entry, so a wait at any depth suspends the whole chain, and
// becomes the leaf that the loop in resume() runs next.
void Sequence::await_suspend(Handle parent) noexcept {
    SequenceEntry* entry = parent.promise().entry;
    handle_.promise().entry = entry;
    handle_.promise().continuation = parent;
    entry->leaf = handle_;
    entry->handedOver = true;
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    SequenceEntry* e = h.promise().entry;
    e->wait = WaitKind::Frame;
    e->issuedFrame = e->clock->frame;
}

// The deadline is absolute: 0.5 seconds awaited at time 2.0 end at 2.5. Because issuedFrame is
// noted too, a wait of 0 still lasts until a later frame.
void Seconds::await_suspend(Sequence::Handle h) const noexcept {
    SequenceEntry* e = h.promise().entry;
    e->wait = WaitKind::GameTime;
    e->until = e->clock->time + seconds;
    e->issuedFrame = e->clock->frame;
}

void RealSeconds::await_suspend(Sequence::Handle h) const noexcept {
    SequenceEntry* e = h.promise().entry;
    e->wait = WaitKind::RealTime;
    e->until = e->clock->realTime + seconds;
    e->issuedFrame = e->clock->frame;
}

void WaitFor::await_suspend(Sequence::Handle h) const {
    SequenceEntry* e = h.promise().entry;
    e->wait = WaitKind::Event;
    e->issuedFrame = e->clock->frame;
    // The wait is recorded before the Wake is handed out, as wake() ignores an entry not in an
    // event wait. Each wait gets a new number, so a Wake kept from an earlier one has no effect.
    arm(Wake(e->scheduler, e->id, ++e->eventWait));
}

void Wake::operator()() const {
    if (scheduler_) scheduler_->wake(id_, wait_);
}

// With nobody waiting, the firing is remembered in fired_.
void Signal::fire() {
    if (!waiting_) {
        fired_ = true;
        return;
    }
    // The state is cleared before waking, since the resumed coroutine may wait on this signal
    // again at once and set a new waiter.
    waiting_ = false;
    const Wake wake = waiter_;
    waiter_ = {};
    wake();
}

void Signal::await_suspend(Sequence::Handle h) {
    waiting_ = true;
    WaitFor{[this](Wake w) { waiter_ = w; }}.await_suspend(h);
}

// --- the scheduler -----------------------------------------------------------------------------

SequenceScheduler::~SequenceScheduler() = default;

void SequenceScheduler::start(Component& owner, Sequence sequence) {
    if (!sequence.handle()) return;
    auto entry = std::make_unique<SequenceEntry>();
    entry->owner = CompRefBase(&owner);
    entry->clock = &clock_;
    entry->scheduler = this;
    entry->id = nextId_++;
    // The promise needs its entry before the first resume, because the awaiters reach the clock
    // and scheduler through it.
    sequence.handle().promise().entry = entry.get();
    entry->leaf = sequence.handle();
    entry->root = std::move(sequence);
    SequenceEntry* raw = entry.get();
    // The entry is listed before it runs, so that wake() and stopOwnedBy() can find it during its
    // first stretch.
    entries_.push_back(std::move(entry));
    resume(*raw);  // runs until its first wait
    // When started from inside another sequence, the sweep is left to the outer caller, as erasing
    // here would shift the entries under step()'s loop.
    if (!running_) sweep();
}

bool SequenceScheduler::ready(const SequenceEntry& e) const {
    if (e.issuedFrame >= clock_.frame) return false;  // started or suspended this frame
    switch (e.wait) {
        case WaitKind::None:
        case WaitKind::Frame:
            return true;
        case WaitKind::GameTime:
            // The tolerance lets a wait end on a frame whose summed time falls just short of the
            // deadline.
            return clock_.time + kTimeEpsilon >= e.until;
        case WaitKind::RealTime:
            return clock_.realTime + kTimeEpsilon >= e.until;
        case WaitKind::Event:
            // Event waits are resumed by wake() alone, not by polling.
            return false;
    }
    return true;
}

void SequenceScheduler::resume(SequenceEntry& e) {
    // Calls nest when a running sequence starts or wakes another, so the outer one is put back at
    // the end.
    SequenceEntry* outer = running_;
    running_ = &e;
    e.wait = WaitKind::None;
    e.issuedFrame = clock_.frame;
    // Each round runs the current leaf until it suspends. Starting or finishing a child changes
    // the leaf and asks for another round, so long chains of children do not deepen the stack.
    do {
        e.handedOver = false;
        e.leaf.resume();
    } while (e.handedOver);
    running_ = outer;
}

void SequenceScheduler::step() {
    stopInactive();
    // Sequences started during this loop lie beyond n and have already run up to their first wait.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceEntry& e = *entries_[i];
        if (e.finished || e.stopped || !ready(e)) continue;
        // The owner is checked again because a sequence resumed earlier in this loop may have
        // destroyed or deactivated it.
        const Component* owner = e.owner.getBase();
        if (!owner || owner->destroyQueued() || !owner->object().activeInHierarchy()) {
            e.stopped = true;
            continue;
        }
        resume(e);
    }
    sweep();
}

void SequenceScheduler::wake(uint64_t id, uint64_t wait) {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
    if (it == entries_.end()) return;
    SequenceEntry& e = **it;
    if (e.finished || e.stopped || e.wait != WaitKind::Event || e.eventWait != wait) return;
    const Component* owner = e.owner.getBase();
    if (!owner || owner->destroyQueued() || !owner->object().activeInHierarchy()) {
        e.stopped = true;
        return;
    }
    resume(e);
    if (!running_) sweep();
}

void SequenceScheduler::stopOwnedBy(const Component& owner) {
    // A sequence that stops itself this way still runs on to its next wait or its end.
    for (auto& e : entries_)
        if (e->owner.getBase() == &owner) e->stopped = true;
    if (!running_) sweep();
}

// Sequences still waiting are stopped as well, so reactivating the owner does not continue them.
void SequenceScheduler::stopInactive() {
    for (auto& e : entries_) {
        const Component* owner = e->owner.getBase();
        if (!owner || !owner->object().data() || !owner->object().activeInHierarchy())
            e->stopped = true;
    }
}

void SequenceScheduler::sweep() {
    // Never destroy the frames of a sequence that is running right now.
    std::erase_if(entries_, [&](const auto& e) {
        return (e->finished || e->stopped) && e.get() != running_;
    });
}

}  // namespace sh
