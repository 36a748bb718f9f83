// The study's cost per frame with the table open: the real scene, its 7 pencils pulsing on the
// tray, one of them dragged back and forth along the tray (never near the basket); engine and
// game, no drawing.

#include "room_frame.h"
#include "rooms/study/study.h"

namespace {

void BM_StudyTableFrame(benchmark::State& state) {
    const auto engine = bench::roomEngine(state, "Study");
    if (!engine) return;
    engine->step(1.0 / 60);
    auto* room = engine->find("Study").getComponent<game::Study>();
    if (!room) {
        state.SkipWithError("the scene has no Study controller");
        return;
    }
    room->pressTask(1);  // the table button, as its tap would call it
    for (int i = 0; i < 4 * 60; ++i) engine->step(1.0 / 60);  // tray in, every pulse running
    bench::swayHeld(state, *engine, "pencil4");
    state.counters["pulsing"] = 7;
}
BENCHMARK(BM_StudyTableFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
