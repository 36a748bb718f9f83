#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/box_collider.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/physics.h"
#include "platform/script/script.h"

namespace {

// A room-sized scene: `n` draggable items in a grid, two triggers (a bin and a scrubber area).
void buildRoom(sh::Engine& e, int n) {
    sh::ObjectRef cam = e.createObject("camera");
    cam.setTag("MainCamera");
    cam.setPosition({0, 0, -10});
    cam.addComponent<sh::Camera>();
    for (int i = 0; i < n; ++i) {
        sh::ObjectRef o = e.createObject("item" + std::to_string(i));
        o.setPosition({-6 + float(i % 12), -3 + float(i / 12) * 0.5f, 0});
        o.addComponent<sh::BoxCollider>()->size = {0.8f, 0.4f, 0.2f};
    }
    for (float x : {-2.0f, 2.0f}) {
        sh::ObjectRef t = e.createObject("trigger");
        t.setPosition({x, 0, 0});
        auto* c = t.addComponent<sh::BoxCollider>();
        c->size = {1.5f, 1.5f, 1};
        c->isTrigger = true;
    }
}

// One frame with trigger contacts and a held drag, as in a room while the child drags.
void BM_FrameWithContactsAndDrag(benchmark::State& state) {
    sh::Engine e({.echoLog = false});
    buildRoom(e, int(state.range(0)));
    sh::Input& input = e.service<sh::Input>();
    input.pointerPressed({640, 360});
    float x = 0;
    for (auto _ : state) {
        x = x > 1280 ? 0 : x + 3;
        input.pointerMoved({x, 360});
        e.step(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithContactsAndDrag)->Arg(30)->Arg(120)->Arg(480);

// A button's press test: its own collider, then everything in front of it.
void BM_ButtonRayTest(benchmark::State& state) {
    sh::Engine e({.echoLog = false});
    buildRoom(e, int(state.range(0)));
    const sh::Physics& physics = e.service<sh::Physics>();
    const auto* own = e.find("item5").getComponent<sh::BoxCollider>();
    const sh::Ray ray{{own->worldBox().center.x, own->worldBox().center.y, -10}, {0, 0, 1}};
    for (auto _ : state) {
        const auto d = own->raycast(ray, 1e8f);
        benchmark::DoNotOptimize(physics.raycast(ray, *d - 0.01f));
    }
}
BENCHMARK(BM_ButtonRayTest)->Arg(30)->Arg(480);

void BM_ParseScript(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 250; ++i)
        text += "tap \"button " + std::to_string(i) +
                "\"\ndrag cup onto cup_a over 20 frames\n"
                "wait until log \"items placed\" within 5s\nexpect key GameSound = 1\n";
    for (auto _ : state) benchmark::DoNotOptimize(sh::script::parse(text, "bench.play"));
    state.SetItemsProcessed(state.iterations() * 1000);  // lines
}
BENCHMARK(BM_ParseScript);

}  // namespace
BENCHMARK_MAIN();
