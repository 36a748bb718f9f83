// Tween costs per frame: 10,000 objects with the scale pulse of draggable items (a ping-pong
// parameter tween) and 10,000 fluent moves, each stepped 600 frames at 1/60 s. Allocations are
// counted by the replaced global operator new and reported per frame.
//   ./build/bench/tween_bench

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/engine/engine.h"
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

void BM_PingPongPulse10000(benchmark::State& state) {
    sh::Engine engine({.echoLog = false});
    for (int i = 0; i < kObjects; ++i) {
        const sh::ObjectRef item = engine.createObject("item" + std::to_string(i));
        sh::ptween::scaleTo(item, {{"x", 0.9},
                                   {"y", 0.9},
                                   {"time", 0.7},
                                   {"easetype", "OutSine"},
                                   {"loopType", "pingPong"}});
    }
    stepFrames(state, engine);
}
BENCHMARK(BM_PingPongPulse10000)->Iterations(600)->Unit(benchmark::kMillisecond);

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
