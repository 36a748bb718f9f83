// The bedroom's cost per frame during the tidy-up: the real scene with its 17 pulsing items, one
// of them dragged back and forth by the pointer; engine and game, no drawing.

#include <benchmark/benchmark.h>

#include <string>

#include "app/components.h"
#include "platform/engine/assets.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace {

void BM_BedroomTidyUpFrame(benchmark::State& state) {
    sh::ComponentRegistry registry;
    app::registerAllComponents(registry);
    const std::string assets = SPARKLE_ASSETS_DIR;
    sh::Engine engine({.echoLog = false, .registry = &registry});
    engine.service<sh::Assets>().setRoot(assets);
    engine.registerScenesFromManifest(assets + "/scenes/scenes.json");
    if (!engine.loadSceneNow("Bedroom")) {
        state.SkipWithError("the Bedroom scene did not load");
        return;
    }
    for (int i = 0; i < 60; ++i) engine.step(1.0 / 60);  // every pulse running

    const sh::ObjectRef item = engine.find("teddy");
    const sh::Camera* camera = sh::Camera::main(engine);
    if (!item || !camera) {
        state.SkipWithError("the scene has no teddy or no camera");
        return;
    }
    auto screen = [&](sh::Vec3 w) {
        const sh::Vec3 s = camera->worldToScreen(w);
        return sh::Vec2{s.x, s.y};
    };
    sh::Input& input = engine.service<sh::Input>();
    const sh::Vec3 start = item.position();
    input.pointerPressed(screen(start));
    engine.step(1.0 / 60);

    int frame = 0;
    for (auto _ : state) {
        // Back and forth over one world unit, never near its silhouette.
        const float t = float(frame++ % 120) / 60.0f;
        const float dx = t < 1 ? t : 2 - t;
        input.pointerMoved(screen({start.x + dx, start.y, 0}));
        engine.step(1.0 / 60);
    }
    state.counters["pulsing"] = 17;
    if (engine.log().errorCount() > 0) state.SkipWithError("the run logged errors");
}
BENCHMARK(BM_BedroomTidyUpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
