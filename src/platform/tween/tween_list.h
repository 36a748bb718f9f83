#pragma once
// The running tweens of one library, in the order they were made (so that of two tweens on the
// same value the newer one shows). Tweens made while the list is being stepped, by completion
// steps, wait aside and join at the end of the pass: stepping never sees the vector move.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/large_memory.h"

namespace sh {

// Record: any struct with `bool dead`, and `uint64_t id` to be found by it.
template <class Record>
class TweenList {
  public:
    // Stores r under a new id; returns the id.
    uint64_t add(Record r) {
        const uint64_t id = nextId_++;
        if constexpr (requires { r.id; }) r.id = id;
        (stepping_ ? waiting_ : live_).push_back(std::move(r));
        return id;
    }

    // The record with this id, dead or alive, or nullptr once it has been dropped.
    Record* find(uint64_t id) {
        for (auto* list : {&live_, &waiting_}) {
            auto it = std::lower_bound(list->begin(), list->end(), id,
                                       [](const Record& r, uint64_t v) { return r.id < v; });
            if (it != list->end() && it->id == id) return &*it;
        }
        return nullptr;
    }

    // Calls f on every record that is not dead, waiting ones included.
    template <class F>
    void forEach(F&& f) {
        for (auto* list : {&live_, &waiting_})
            for (auto& r : *list)
                if (!r.dead) f(r);
    }

    // One pass: stepOne(r) for each live record, then joined(r) for each record made during the
    // pass as it joins (records it makes join in turn). Records the pass finds dead are dropped at
    // its end; one killed after its own step goes in the next pass.
    template <class StepOne, class Joined>
    void step(StepOne&& stepOne, Joined&& joined) {
        stepping_ = true;
        bool anyDead = false;
        for (size_t i = 0, n = live_.size(); i < n; ++i) visit(live_[i], stepOne, anyDead);
        finishPass(joined, anyDead);
    }

    // The same pass, with the live records taken in runs of up to kRun: prepare(run) sees the
    // whole run before stepOne(r, i) steps its i-th record. Stepping tween by tween is one long
    // chain of dependent work, so work that needs no earlier step is better done for a run at
    // once. stepOne must not trust what prepare found of anything a handler can change: a handler
    // run by a step earlier in the run may have changed it. prepare may instead step the whole run
    // itself and return true, when no step in it can end a record or run other code.
    template <size_t kRun, class Prepare, class StepOne, class Joined>
    void step(Prepare&& prepare, StepOne&& stepOne, Joined&& joined) {
        stepping_ = true;
        bool anyDead = false;
        for (size_t first = 0, n = live_.size(); first < n; first += kRun) {
            const std::span<Record> run(&live_[first], std::min(kRun, n - first));
            if (prepare(run)) continue;
            for (size_t i = 0; i < run.size(); ++i) {
                auto stepIt = [&](Record& r) { stepOne(r, i); };
                visit(run[i], stepIt, anyDead);
            }
        }
        finishPass(joined, anyDead);
    }

    bool stepping() const { return stepping_; }

  private:
    template <class F>
    static void visit(Record& r, F& f, bool& anyDead) {
        if (!r.dead) f(r);
        anyDead |= r.dead;
    }

    template <class Joined>
    void finishPass(Joined& joined, bool anyDead) {
        while (!waiting_.empty()) {
            const size_t first = live_.size();
            for (auto& r : waiting_) live_.push_back(std::move(r));
            waiting_.clear();
            for (size_t i = first; i < live_.size(); ++i) visit(live_[i], joined, anyDead);
        }
        stepping_ = false;
        // Most frames nothing ends, and then the list is not walked a second time.
        if (anyDead) std::erase_if(live_, [](const Record& r) { return r.dead; });
    }

    using Records = std::vector<Record, LargeArrayAllocator<Record>>;
    Records live_;
    Records waiting_;
    uint64_t nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace sh
