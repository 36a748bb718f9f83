// Engine core costs: the per-frame step of many trivial components, and loading a scene file.
//   ./build/bench/engine_bench

#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/scene_loader.h"
#include "scratch_dir.h"

namespace {

class Spinner : public sh::ComponentOf<Spinner> {
public:
    static constexpr const char* kTypeName = "Spinner";
    template <class V>
    void fields(V& v) {
        v("speed", speed);
        v("target", target);
    }
    void update() override { angle += speed; }
    float speed = 1;
    float angle = 0;
    sh::ObjectRef target;
};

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
    for (int i = 0; i < 1000; ++i) engine.createObject("o" + std::to_string(i)).addComponent<Spinner>();
    engine.step(1.0 / 60);  // starts them
    for (auto _ : state) engine.step(1.0 / 60);
    state.counters["objects"] = double(engine.objectCount());
}
BENCHMARK(BM_FrameWith1000Components)->Unit(benchmark::kMicrosecond);

// 300 objects in groups of ten, each with a transform, a tag and a component with a reference.
std::string write300ObjectScene(const ScratchDir& scratch) {
    nlohmann::json objects = nlohmann::json::array();
    for (int g = 0; g < 30; ++g) {
        nlohmann::json group = {{"name", "group" + std::to_string(g)}, {"position", {g * 0.1, 0, 0}}};
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < 9; ++i) {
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
        group["children"] = children;
        objects.push_back(group);
    }
    const std::string path = scratch / "bench-300.json";
    std::ofstream(path) << nlohmann::json{{"scene", "Bench"}, {"objects", objects}}.dump(1);
    return path;
}

void BM_Load300ObjectScene(benchmark::State& state) {
    const ScratchDir scratch;
    const std::string file = write300ObjectScene(scratch);
    sh::Engine engine({.echoLog = false, .registry = &registry()});
    engine.registerScene({"Bench", file, {}});
    for (auto _ : state) {
        if (!engine.loadSceneNow("Bench")) state.SkipWithError("scene did not load");
    }
    state.counters["objects"] = double(engine.objectCount());
}
BENCHMARK(BM_Load300ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
