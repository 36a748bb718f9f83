#pragma once
// What the room frame benchmarks share: the game's engine, set up as the program sets it up, on
// one real room scene, and a timed loop that holds one object under the pointer and sways it
// back and forth over one world unit.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/components.h"
#include "app/game_setup.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace bench {

inline const sh::ComponentRegistry& gameRegistry() {
    static const sh::ComponentRegistry r = [] {
        sh::ComponentRegistry reg;
        app::registerAllComponents(reg);
        return reg;
    }();
    return r;
}

// The engine with `scene` loaded from the game's assets; none (and the benchmark skipped) when
// the scene does not load.
inline std::unique_ptr<sh::Engine> roomEngine(benchmark::State& state, const std::string& scene) {
    auto engine = std::make_unique<sh::Engine>(
        sh::EngineConfig{.echoLog = false, .registry = &gameRegistry()});
    app::setUpGame(*engine, {.assets = SPARKLE_ASSETS_DIR});
    if (engine->loadSceneNow(scene)) return engine;
    state.SkipWithError(("the " + scene + " scene did not load").c_str());
    return nullptr;
}

// The timed loop: `name` pressed and swayed along x, one frame of 1/60 s per iteration.
inline void swayHeld(benchmark::State& state, sh::Engine& engine, const std::string& name) {
    const sh::ObjectRef item = engine.find(name);
    const sh::Camera* camera = sh::Camera::main(engine);
    if (!item || !camera) {
        state.SkipWithError(("the scene has no " + name + " or no camera").c_str());
        return;
    }
    const auto screen = [&](sh::Vec3 w) {
        const sh::Vec3 s = camera->worldToScreen(w);
        return sh::Vec2{s.x, s.y};
    };
    sh::Input& input = engine.service<sh::Input>();
    const sh::Vec3 start = item.position();
    input.pointerPressed(screen(start));
    engine.step(1.0 / 60);

    int frame = 0;
    for (auto _ : state) {
        const float t = float(frame++ % 120) / 60.0f;
        const float dx = t < 1 ? t : 2 - t;
        input.pointerMoved(screen({start.x + dx, start.y, 0}));
        engine.step(1.0 / 60);
    }
    if (engine.log().errorCount() > 0) state.SkipWithError("the run logged errors");
}

}  // namespace bench
