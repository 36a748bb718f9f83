// The bedroom's cost per frame during the tidy-up: the real scene with its 17 pulsing items, one
// of them dragged back and forth by the pointer (never near its silhouette); engine and game, no
// drawing.

#include "room_frame.h"

namespace {

void BM_BedroomTidyUpFrame(benchmark::State& state) {
    const auto engine = bench::roomEngine(state, "Bedroom");
    if (!engine) return;
    for (int i = 0; i < 60; ++i) engine->step(1.0 / 60);  // every pulse running
    bench::swayHeld(state, *engine, "teddy");
    state.counters["pulsing"] = 17;
}
BENCHMARK(BM_BedroomTidyUpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
