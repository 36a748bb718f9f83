// Drawing figures: a 300-sprite frame offscreen (SDL's software renderer, the path that needs no
// display, and its accelerated renderer; with the game's pictures and with one picture made in
// code, which measures the drawing alone), and every sprite of a scene rasterised cold (empty
// cache) and warm.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/sdl/frame_drawer.h"
#include "platform/sdl/offscreen_target.h"

namespace {

// Every SVG under the sprites folder, by asset name.
std::vector<std::string> allSprites(const std::string& root) {
    std::vector<std::string> names;
    const std::filesystem::path dir = root + "/sprites";
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
        if (e.path().extension() == ".svg" && e.path().stem() != "broken")
            names.push_back(std::filesystem::relative(e.path(), dir).replace_extension().string());
    return names;
}

// 300 sprites with the game's pictures, or all with one picture named "made/checker".
void buildScene(sh::Engine& engine, int count, bool made = false) {
    engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
    sh::ObjectRef cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<sh::Camera>();
    const auto names =
        made ? std::vector<std::string>{"made/checker"} : allSprites(SPARKLE_ASSETS_DIR);
    for (int i = 0; i < count; ++i) {
        sh::ObjectRef o = engine.createObject("s" + std::to_string(i));
        o.setPosition({float(i % 20) * 0.6f - 6, float(i / 20) * 0.45f - 3.3f, 0});
        o.setLocalEulerAngles({0, 0, float(i % 7) * 10});
        auto* r = o.addComponent<sh::SpriteRenderer>();
        r->sprite = names.empty() ? "test/red" : names[size_t(i) % names.size()];
        r->size = {1.2f, 1.2f};
        r->color = {1, 1, 1, 0.5f + float(i % 2) * 0.5f};
        r->sortingOrder = i % 5;
    }
}

void BM_Draw300SpritesOffscreen(benchmark::State& state) {
    sh::Engine engine({.echoLog = false});
    buildScene(engine, 300);
    sh::OffscreenTarget target(engine, 1280, 720);
    target.draw();  // rasterise once: this measures the frame, not the loading
    for (auto _ : state) target.draw();
}
BENCHMARK(BM_Draw300SpritesOffscreen)->Unit(benchmark::kMillisecond);

// The same frame through SDL's accelerated renderer; needs a display (xvfb-run on a server).
void BM_Draw300SpritesAccelerated(benchmark::State& state) {
    sh::Engine engine({.echoLog = false});
    buildScene(engine, 300);
    sh::OffscreenTarget target(engine, 1280, 720, sh::OffscreenKind::Accelerated);
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    state.SetLabel(target.rendererName());
    target.draw();
    for (auto _ : state) target.draw();
}
BENCHMARK(BM_Draw300SpritesAccelerated)->Unit(benchmark::kMillisecond);

// A 64×64 checker made in code.
void addChecker(sh::OffscreenTarget& target) {
    std::vector<uint32_t> pixels(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            pixels[size_t(y * 64 + x)] = (x / 8 + y / 8) % 2 ? 0xffcc33ffu : 0x3366ffffu;
    target.drawer().textures().addMade("made/checker", 64, 64, pixels);
}

void BM_Draw300MadeSpritesAccelerated(benchmark::State& state) {
    sh::Engine engine({.echoLog = false});
    buildScene(engine, 300, /*made=*/true);
    sh::OffscreenTarget target(engine, 1280, 720, sh::OffscreenKind::Accelerated);
    if (!target.ok()) {
        state.SkipWithError(target.error().c_str());
        return;
    }
    addChecker(target);
    state.SetLabel(target.rendererName());
    target.draw();
    for (auto _ : state) target.draw();
}
BENCHMARK(BM_Draw300MadeSpritesAccelerated)->Unit(benchmark::kMillisecond);

// The bedroom's pictures (every SVG under sprites/bedroom), each rasterised at 120×120 px.
std::vector<std::string> bedroomSprites() {
    std::vector<std::string> names;
    for (const auto& n : allSprites(SPARKLE_ASSETS_DIR))
        if (n.starts_with("bedroom/")) names.push_back(n);
    return names;
}

void loadAll(sh::TextureCache& cache, const std::vector<std::string>& names) {
    for (const auto& n : names) benchmark::DoNotOptimize(cache.get(n, 120, 120));
}

void BM_LoadSceneSpritesCold(benchmark::State& state) {
    sh::Engine engine({.echoLog = false});
    engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
    sh::OffscreenTarget target(engine, 1280, 720);
    const auto names = bedroomSprites();
    for (auto _ : state) {
        target.drawer().textures().clear();
        loadAll(target.drawer().textures(), names);
    }
    state.counters["sprites"] = double(names.size());
}
BENCHMARK(BM_LoadSceneSpritesCold)->Unit(benchmark::kMillisecond);

// The same, rasterised together on worker threads as a frame does before it draws.
void BM_LoadSceneSpritesColdPrepared(benchmark::State& state) {
    sh::Engine engine({.echoLog = false});
    engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
    sh::OffscreenTarget target(engine, 1280, 720);
    const auto names = bedroomSprites();
    std::vector<sh::TextureCache::Wanted> wanted;
    for (const auto& n : names) wanted.push_back({n, 120, 120});
    for (auto _ : state) {
        target.drawer().textures().clear();
        target.drawer().textures().prepare(wanted);
        loadAll(target.drawer().textures(), names);
    }
    state.counters["sprites"] = double(names.size());
}
BENCHMARK(BM_LoadSceneSpritesColdPrepared)->Unit(benchmark::kMillisecond);

void BM_LoadSceneSpritesWarm(benchmark::State& state) {
    sh::Engine engine({.echoLog = false});
    engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
    sh::OffscreenTarget target(engine, 1280, 720);
    const auto names = bedroomSprites();
    loadAll(target.drawer().textures(), names);
    for (auto _ : state) loadAll(target.drawer().textures(), names);
    state.counters["sprites"] = double(names.size());
}
BENCHMARK(BM_LoadSceneSpritesWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
