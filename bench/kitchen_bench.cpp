// The kitchen's cost per frame with the fridge open: the real scene, its 7 food items pulsing on
// the tray, one of them dragged back and forth along the tray (never near its silhouette); engine
// and game, no drawing.

#include "room_frame.h"
#include "rooms/kitchen/kitchen.h"

namespace {

void BM_KitchenFridgeFrame(benchmark::State& state) {
    const auto engine = bench::roomEngine(state, "Kitchen");
    if (!engine) return;
    engine->step(1.0 / 60);
    auto* room = engine->find("Kitchen").getComponent<game::Kitchen>();
    if (!room) {
        state.SkipWithError("the scene has no Kitchen controller");
        return;
    }
    room->pressTask(1);  // the fridge button, as its tap would call it
    for (int i = 0; i < 4 * 60; ++i) engine->step(1.0 / 60);  // tray in, every pulse running
    bench::swayHeld(state, *engine, "milk");
    state.counters["pulsing"] = 7;
}
BENCHMARK(BM_KitchenFridgeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
