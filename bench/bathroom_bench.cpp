// The bathroom's cost per frame: the real scene, engine and game, no drawing. With the tub open,
// its 4 bath toys pulsing in the water and one of them dragged back and forth (never near its
// place in the basket), as the other rooms' benchmarks; and with the shower held and swayed over
// the tub, its water falling, the foam kept from clearing so that it goes on working.

#include "platform/engine/sprite_renderer.h"
#include "room_frame.h"
#include "rooms/bathroom/bathroom.h"
#include "rooms/common/tool_drag.h"

namespace {

game::Bathroom* openTub(benchmark::State& state, sh::Engine& engine) {
    engine.step(1.0 / 60);
    auto* room = engine.find("Bathroom").getComponent<game::Bathroom>();
    if (!room) {
        state.SkipWithError("the scene has no Bathroom controller");
        return nullptr;
    }
    room->pressTask(1);  // the tub button, as its tap would call it
    for (int i = 0; i < 4 * 60; ++i) engine.step(1.0 / 60);  // view in, every pulse running
    return room;
}

void BM_BathroomTubFrame(benchmark::State& state) {
    const auto engine = bench::roomEngine(state, "Bathroom");
    if (!engine || !openTub(state, *engine)) return;
    bench::swayHeld(state, *engine, "duck1");
    state.counters["pulsing"] = 4;
}
BENCHMARK(BM_BathroomTubFrame)->Unit(benchmark::kMicrosecond);

// Every toy carried to its place and the ring rubbed away, as a finger would.
void bringTheShower(sh::Engine& engine, const game::Bathroom& room) {
    const sh::Camera* camera = sh::Camera::main(engine);
    sh::Input& input = engine.service<sh::Input>();
    const auto screen = [&](sh::Vec3 w) {
        const sh::Vec3 s = camera->worldToScreen(w);
        return sh::Vec2{s.x, s.y};
    };
    const auto carry = [&](sh::Vec3 from, const std::vector<sh::Vec3>& path, int frames) {
        input.pointerPressed(screen(from));
        engine.step(1.0 / 60);
        for (int f = 1; f <= frames; ++f) {
            const float at = float(f) / float(frames) * float(path.size() - 1);
            const size_t i = std::min(size_t(at), path.size() - 2);
            const sh::Vec3 a = path[i], b = path[i + 1];
            const float u = at - float(i);
            input.pointerMoved(screen(a + (b - a) * u));
            engine.step(1.0 / 60);
        }
        input.pointerReleased(screen(path.back()));
        engine.step(1.0 / 60);
    };
    for (const sh::ObjectRef& toy : room.Toys) {
        const sh::ObjectRef place = engine.find(toy.name() + "_a");
        if (place) carry(toy.position(), {toy.position(), place.position()}, 30);
    }
    for (int i = 0; i < 3 * 60; ++i) engine.step(1.0 / 60);  // praise, the sponge comes in
    carry(room.sponge.position(),
          {{-3.2f, -0.75f, 0},
           {-0.6f, -0.8f, 0},
           {2.9f, -0.75f, 0},
           {-0.6f, -0.8f, 0},
           {-4.2f, -0.75f, 0}},
          300);
    for (int i = 0; i < 4 * 60; ++i) engine.step(1.0 / 60);  // the sponge leaves, the shower comes
}

void BM_BathroomShowerFrame(benchmark::State& state) {
    const auto engine = bench::roomEngine(state, "Bathroom");
    if (!engine) return;
    const game::Bathroom* room = openTub(state, *engine);
    if (!room) return;
    bringTheShower(*engine, *room);
    auto* foam = room->tubFoam.getComponent<sh::SpriteRenderer>();
    if (!foam || foam->color.a < 1) {
        state.SkipWithError("the shower's stage was not reached");
        return;
    }
    const sh::Camera* camera = sh::Camera::main(*engine);
    const auto screen = [&](sh::Vec3 w) {
        const sh::Vec3 s = camera->worldToScreen(w);
        return sh::Vec2{s.x, s.y};
    };
    sh::Input& input = engine->service<sh::Input>();
    const sh::Vec3 over{-1.5f, 0.95f, 0};
    input.pointerPressed(screen(room->shower.position()));
    engine->step(1.0 / 60);
    input.pointerMoved(screen(over));
    engine->step(1.0 / 60);
    const auto* tool = room->shower.getComponent<game::ToolDrag>();
    if (!tool || !tool->working()) {
        state.SkipWithError("the shower is not at work over the tub");
        return;
    }

    int frame = 0;
    for (auto _ : state) {
        const float t = float(frame++ % 120) / 60.0f;
        const float dx = t < 1 ? t : 2 - t;
        input.pointerMoved(screen({over.x + dx, over.y, 0}));
        if (foam->color.a < 0.5f) foam->color.a = 1;
        engine->step(1.0 / 60);
    }
    if (engine->log().errorCount() > 0) state.SkipWithError("the run logged errors");
    state.counters["water"] = 1;
}
BENCHMARK(BM_BathroomShowerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
