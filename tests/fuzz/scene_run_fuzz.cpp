// Scene text that passes the checker is built into a game set up as the program sets it up and
// run for a few frames, so the components' own start-up meets the fields it was given.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/components.h"
#include "platform/ads/ad_platform.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const sh::ComponentRegistry registry = [] {
        sh::ComponentRegistry r;
        app::registerAllComponents(r);
        return r;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const sh::SceneLoadResult parsed =
        sh::parseSceneText(text, SPARKLE_ASSETS_DIR "/scenes/fuzz.json", registry);
    if (!parsed.scene) return -1;  // the checker's faults are scene_fuzz's ground
    sh::Engine engine({.echoLog = false, .registry = &registry});
    engine.service<sh::Assets>().setRoot(SPARKLE_ASSETS_DIR);
    engine.service<sh::AdPlatform>().install(std::make_unique<sh::SimulatedAdSdk>(engine));
    engine.registerScenesFromManifest(SPARKLE_ASSETS_DIR "/scenes/scenes.json");
    engine.registerScene(
        {"Fuzz", "", [&](sh::Engine& e) { sh::instantiateScene(e, *parsed.scene); }});
    engine.loadSceneNow("Fuzz");
    for (int i = 0; i < 5; ++i) engine.step(1.0 / 60);
    return 0;
}
