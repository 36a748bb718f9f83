// Tween costs per frame: 10,000 and 100,000 objects with the scale pulse of draggable items (a
// ping-pong parameter tween) beside the same pulse written by hand, and 10,000 fluent moves, each
// stepped 600 frames at 1/60 s. Allocations are counted by the replaced global operator new and
// reported per frame. Interleaved and pinned, as the figures in the docs were taken:
//   taskset -c 3 ./build/bench/tween_bench --benchmark_filter=Pulse --benchmark_repetitions=9
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object_data.h"
#include "platform/paramtween/param_tween.h"
#include "platform/tween/tween.h"

namespace {
std::atomic<uint64_t> allocations{0};
}

// Out of line: inlined into callers, g++ would take the malloc and free for a mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kObjects = 10000;
constexpr double kFrame = 1.0 / 60;

void stepFrames(benchmark::State& state, sh::Engine& engine) {
    engine.step(kFrame);  // the tweens take their start values
    const uint64_t before = allocations;
    for (auto _ : state) engine.step(kFrame);
    state.counters["allocs_per_frame"] = double(allocations - before) / double(state.iterations());
    state.counters["objects"] = double(engine.objectCount());
}

void BM_PingPongPulse(benchmark::State& state) {
    sh::Engine engine({.echoLog = false});
    for (int i = 0; i < state.range(0); ++i) {
        const sh::ObjectRef item = engine.createObject("item" + std::to_string(i));
        sh::ptween::scaleTo(item, {{"x", 0.9},
                                   {"y", 0.9},
                                   {"time", 0.7},
                                   {"easetype", "OutSine"},
                                   {"loopType", "pingPong"}});
    }
    stepFrames(state, engine);
}
BENCHMARK(BM_PingPongPulse)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

// The floor: the same pulse as a loop of our own over plain records, in the engine's tween phase,
// writing the objects' scales through the engine as the tweens do.
void BM_HandLoopPulse(benchmark::State& state) {
    struct Pulse {
        sh::ObjectData* object;
        double runTime;
        bool returning;
    };
    sh::Engine engine({.echoLog = false});
    std::vector<Pulse> pulses;
    for (int i = 0; i < state.range(0); ++i)
        pulses.push_back({engine.createObject("item" + std::to_string(i)).data(), 0, false});
    constexpr double kTime = 0.7;
    constexpr float kFrom = 1, kTo = 0.9f;
    const auto hook = engine.addHook(sh::Phase::Tweens, 0, [&] {
        const double dt = engine.clock().deltaTime;
        for (Pulse& p : pulses) {
            p.runTime += dt;
            if (p.runTime >= kTime) {
                p.runTime -= kTime;
                p.returning = !p.returning;
            }
            const float forth = float(p.runTime / kTime);
            const float e = std::sin((p.returning ? 1 - forth : forth) * float(M_PI) / 2);
            const float v = kFrom + (kTo - kFrom) * e;
            engine.setLocalScale(*p.object, {v, v, p.object->localScale.z});
        }
    });
    stepFrames(state, engine);
    engine.removeHook(hook);
}
BENCHMARK(BM_HandLoopPulse)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

void BM_FluentMoves10000(benchmark::State& state) {
    sh::Engine engine({.echoLog = false});
    for (int i = 0; i < kObjects; ++i) {
        const sh::ObjectRef item = engine.createObject("item" + std::to_string(i));
        sh::tween::localMoveTo(item, {float(i % 100), 3, 0}, 60).ease(sh::Ease::OutBack);
    }
    stepFrames(state, engine);
}
BENCHMARK(BM_FluentMoves10000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
