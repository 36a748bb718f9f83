// What the hint hand costs a frame in the bedroom's tidy-up, where it has the most to look at:
// while the child is still and the hand is due it looks the scene over every frame (the worst
// case: nothing is found and it looks again), and while it shows it moves its pictures.

#include "mechanics/hint_target.h"
#include "room_frame.h"

namespace {

void BM_HintLookOver(benchmark::State& state) {
    const auto engine = bench::roomEngine(state, "Bedroom");
    if (!engine) return;
    for (auto _ : state) benchmark::DoNotOptimize(game::findHintTarget(*engine, {}));
}
BENCHMARK(BM_HintLookOver)->Unit(benchmark::kMicrosecond);

// Idle frames, the hand showing a carry most of the time.
void BM_BedroomIdleFrameWithTheHint(benchmark::State& state) {
    const auto engine = bench::roomEngine(state, "Bedroom");
    if (!engine) return;
    for (int i = 0; i < 6 * 60; ++i) engine->step(1.0 / 60);  // the first hint is due
    for (auto _ : state) engine->step(1.0 / 60);
}
BENCHMARK(BM_BedroomIdleFrameWithTheHint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
