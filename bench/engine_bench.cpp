// Engine core costs: the per-frame step of many trivial components, loading a scene file, reading
// one with a long list, building a room's draw list (and a hundred rooms') and destroying many
// objects.
//   taskset -c 3 ./build/bench/engine_bench --benchmark_filter=DrawList --benchmark_repetitions=9

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/draw_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_loader.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/paramtween/param_tween.h"
#include "scratch_dir.h"

namespace {

// Adds one number per update, so a benchmark full of these mostly times what the engine spends to
// reach each component.
class Spinner : public sh::ComponentOf<Spinner> {
  public:
    static constexpr const char* kTypeName = "Spinner";
    template <class V>
    void fields(V& v) {
        // speed and target are visited by name, which is how the scene written below can set them.
        // angle is left out, as it is running state that starts at 0.
        v("speed", speed);
        v("target", target);
    }
    void update() override { angle += speed; }
    float speed = 1;
    float angle = 0;
    // Each item of the 300-object scene names its group here, so that loading also has references
    // to deal with.
    sh::ObjectRef target;
};

// Engines are given the address of this registry, so it has to outlive them. As a function-local
// static it is built on the first call and then shared by the benchmarks that need Spinner.
const sh::ComponentRegistry& registry() {
    static const sh::ComponentRegistry r = [] {
        sh::ComponentRegistry reg;
        reg.add<Spinner>();
        return reg;
    }();
    return r;
}

void BM_FrameWith1000Components(benchmark::State& state) {
    sh::Engine engine({.echoLog = false, .registry = &registry()});
    for (int i = 0; i < 1000; ++i)
        engine.createObject("o" + std::to_string(i)).addComponent<Spinner>();
    engine.step(1.0 / 60);  // starts them
    for (auto _ : state) engine.step(1.0 / 60);
    // Read after the loop, so that the report shows how many objects the timed frames really had.
    state.counters["objects"] = double(engine.objectCount());
}
BENCHMARK(BM_FrameWith1000Components)->Unit(benchmark::kMicrosecond);

// 300 objects in groups of ten, each with a transform, a tag and a component with a reference.
std::string write300ObjectScene(const ScratchDir& scratch) {
    nlohmann::json objects = nlohmann::json::array();
    // 30 groups of 1 parent and 9 items make the 300 objects. The groups carry just a name and a
    // position; the tag, scale and Spinner are on the 270 items.
    for (int g = 0; g < 30; ++g) {
        nlohmann::json group = {{"name", "group" + std::to_string(g)},
                                {"position", {g * 0.1, 0, 0}}};
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < 9; ++i) {
            // Both indices go into the name to keep it unique: group 2, item 3 is "item2_3",
            // placed at about (0.9, 0.4, 0) and aimed at "group2".
            const std::string name = "item" + std::to_string(g) + "_" + std::to_string(i);
            children.push_back({{"name", name},
                                {"tag", "Items"},
                                {"position", {i * 0.3, g * 0.2, 0}},
                                {"scale", {1, 1, 1}},
                                {"components",
                                 {{{"type", "Spinner"},
                                   {"speed", 0.5},
                                   {"target", "group" + std::to_string(g)}}}}});
        }
        // The array is copied into the group, so it must be complete by now; the same holds for
        // the group when it is pushed.
        group["children"] = children;
        objects.push_back(group);
    }
    const std::string path = scratch / "bench-300.json";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // caller gets the path and loads the file.
    std::ofstream(path) << nlohmann::json{{"scene", "Bench"}, {"objects", objects}}.dump(1);
    return path;
}

void BM_Load300ObjectScene(benchmark::State& state) {
    // Declared first so that it outlives the engine and the loop, since the scene file is under
    // its path.
    const ScratchDir scratch;
    const std::string file = write300ObjectScene(scratch);
    sh::Engine engine({.echoLog = false, .registry = &registry()});
    engine.registerScene({"Bench", file, {}});
    for (auto _ : state) {
        // A failed load is reported as an error instead of passing as a very fast one.
        if (!engine.loadSceneNow("Bench")) state.SkipWithError("scene did not load");
    }
    state.counters["objects"] = double(engine.objectCount());
}
BENCHMARK(BM_Load300ObjectScene)->Unit(benchmark::kMillisecond);

// Reading and checking a scene of one long list of objects: its time grows with the length, not
// with its square.
void BM_ParseLongObjectList(benchmark::State& state) {
    std::string text = R"({"scene": "Long", "objects": [)";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += (i ? "," : "") + std::string(R"({"name": "o)") + std::to_string(i) +
                R"(", "position": [1, 2, 0]})";
    text += "]}";
    for (auto _ : state) {
        const sh::SceneLoadResult r = sh::parseSceneText(text, "long.json", registry());
        if (!r.errors.empty()) state.SkipWithError("scene refused");
    }
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(BM_ParseLongObjectList)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A room as the game builds them: 300 sprites under three levels of parents (5 rooms, each with
// 4 groups of 3 shelves of 5 items; one group turned), 30 of them pulsing; and ten and a hundred
// times as many rooms, for how the cost grows. The timed part is the draw list alone, one frame
// of 1/60 s stepped between builds so that the pulses move.
void BM_DrawList(benchmark::State& state) {
    sh::Engine engine({.echoLog = false});
    int made = 0;
    for (int room = 0; room < state.range(0) / 60; ++room) {
        const sh::ObjectRef r = engine.createObject("room" + std::to_string(room));
        r.setLocalPosition({float(room) * 0.1f, 0, 0});
        for (int g = 0; g < 4; ++g) {
            const sh::ObjectRef group = engine.createObject("group" + std::to_string(g), r);
            group.setLocalPosition({float(g) - 2, 0.5f, 0});
            group.setLocalScale({0.9f, 0.9f, 1});
            if (room == 0 && g == 0) group.setLocalEulerAngles({0, 0, 10});
            for (int s = 0; s < 3; ++s) {
                const sh::ObjectRef shelf = engine.createObject("shelf" + std::to_string(s), group);
                shelf.setLocalPosition({0, float(s) - 1, 0});
                for (int i = 0; i < 5; ++i, ++made) {
                    const sh::ObjectRef item =
                        engine.createObject("item" + std::to_string(made), shelf);
                    item.setLocalPosition({float(i) * 0.3f, 0, 0});
                    auto* sprite = item.addComponent<sh::SpriteRenderer>();
                    sprite->sprite = "bedroom/item" + std::to_string(made % 17);
                    sprite->sortingOrder = made % 3;
                    if (made % 10 == 0)
                        sh::ptween::scaleTo(item, {{"x", 0.9},
                                                   {"y", 0.9},
                                                   {"time", 0.7},
                                                   {"easetype", "OutSine"},
                                                   {"loopType", "pingPong"}});
                }
            }
        }
    }
    std::vector<sh::DrawItem> items;
    engine.step(1.0 / 60);
    buildDrawList(engine, items);
    for (auto _ : state) {
        engine.step(1.0 / 60);
        const auto t0 = std::chrono::steady_clock::now();
        buildDrawList(engine, items);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(items.data());
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["items"] = double(items.size());
}
BENCHMARK(BM_DrawList)
    ->ArgName("sprites")
    ->Arg(300)
    ->Arg(3000)
    ->Arg(30000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// 10,000 objects destroyed in one frame: as roots, and as the children of one parent.
void BM_Destroy10000(benchmark::State& state) {
    // Argument 0 makes the objects roots and argument 1 puts them under one parent, so the two
    // rows of the report can be compared directly.
    const bool children = state.range(0) != 0;
    sh::Engine engine({.echoLog = false});
    for (auto _ : state) {
        // Creating the 10,000 objects is set-up, repeated per iteration because the timed part
        // uses them up.
        state.PauseTiming();
        const sh::ObjectRef parent = children ? engine.createObject("parent") : sh::ObjectRef{};
        std::vector<sh::ObjectRef> made;
        made.reserve(10000);
        for (int i = 0; i < 10000; ++i)
            made.push_back(engine.createObject("o" + std::to_string(i), parent));
        state.ResumeTiming();
        for (const sh::ObjectRef& o : made) o.destroy();
        // Timed together with the destroy() calls, so that any work put off until the frame is
        // counted too.
        engine.step(1.0 / 60);
        state.PauseTiming();
        // The parent is not among the destroyed objects. It is removed off the clock, or parents
        // would pile up from one iteration to the next. With argument 0 the reference is empty and
        // this is skipped.
        if (parent) parent.destroyImmediate();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Destroy10000)->Arg(0)->Arg(1)->ArgName("children")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
