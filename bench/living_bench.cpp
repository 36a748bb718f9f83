// The living room's cost per frame with the TV table open: the real scene, its 9 discs pulsing,
// one of them dragged back and forth (never near its silhouette); engine and game, no drawing.

#include "room_frame.h"
#include "rooms/living/living.h"

namespace {

void BM_LivingTvFrame(benchmark::State& state) {
    const auto engine = bench::roomEngine(state, "Living");
    if (!engine) return;
    engine->step(1.0 / 60);
    auto* room = engine->find("Living").getComponent<game::Living>();
    if (!room) {
        state.SkipWithError("the scene has no Living controller");
        return;
    }
    room->pressTask(2);  // the TV table button, as its tap would call it
    for (int i = 0; i < 4 * 60; ++i) engine->step(1.0 / 60);  // view in, every pulse running
    bench::swayHeld(state, *engine, "disc1");
    state.counters["pulsing"] = 9;
}
BENCHMARK(BM_LivingTvFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
