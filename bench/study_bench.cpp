// The study's cost per frame with the table open: the real scene, its 7 pencils pulsing on the
// tray, one of them dragged back and forth by the pointer; engine and game, no drawing.

#include <benchmark/benchmark.h>

#include <string>

#include "app/components.h"
#include "platform/engine/assets.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "rooms/study/study.h"

namespace {

void BM_StudyTableFrame(benchmark::State& state) {
    sh::ComponentRegistry registry;
    app::registerAllComponents(registry);
    const std::string assets = SPARKLE_ASSETS_DIR;
    sh::Engine engine({.echoLog = false, .registry = &registry});
    engine.service<sh::Assets>().setRoot(assets);
    engine.registerScenesFromManifest(assets + "/scenes/scenes.json");
    if (!engine.loadSceneNow("Study")) {
        state.SkipWithError("the Study scene did not load");
        return;
    }
    engine.step(1.0 / 60);
    auto* room = engine.find("Study").getComponent<game::Study>();
    if (!room) {
        state.SkipWithError("the scene has no Study controller");
        return;
    }
    room->StudyRoomButtons(1);  // the table button, as its tap would call it
    for (int i = 0; i < 4 * 60; ++i) engine.step(1.0 / 60);  // tray in, every pulse running

    const sh::ObjectRef pencil = engine.find("pencil4");
    const sh::Camera* camera = sh::Camera::main(engine);
    if (!pencil || !camera) {
        state.SkipWithError("the scene has no pencil4 or no camera");
        return;
    }
    auto screen = [&](sh::Vec3 w) {
        const sh::Vec3 s = camera->worldToScreen(w);
        return sh::Vec2{s.x, s.y};
    };
    sh::Input& input = engine.service<sh::Input>();
    const sh::Vec3 start = pencil.position();
    input.pointerPressed(screen(start));
    engine.step(1.0 / 60);

    int frame = 0;
    for (auto _ : state) {
        // Back and forth over one world unit along the tray, never near the basket.
        const float t = float(frame++ % 120) / 60.0f;
        const float dx = t < 1 ? t : 2 - t;
        input.pointerMoved(screen({start.x + dx, start.y, 0}));
        engine.step(1.0 / 60);
    }
    state.counters["pulsing"] = 7;
    if (engine.log().errorCount() > 0) state.SkipWithError("the run logged errors");
}
BENCHMARK(BM_StudyTableFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
