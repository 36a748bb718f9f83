/*
 * Carries the options of a run, and what its front end brings, into an engine and the game on it.
 * engineConfig is needed first, to build the engine; gameSetUp gathers the game's own choices, and
 * setUpGame applies them to that engine. The scene it returns is registered but not loaded.
 */
#include "app/game_setup.h"

#include <filesystem>

#include "ads/ad_choice.h"
#include "app/ad_overlay_drawing.h"
#include "app/play_mode_start.h"
#include "flow/exit_dialog.h"
#include "flow/voice_language.h"
#include "platform/ads/ad_platform.h"
#include "platform/engine/assets.h"

namespace app {

namespace fs = std::filesystem;

sh::EngineConfig engineConfig(const Options& o, uint64_t seed, const FrontEnd& frontEnd,
                              const sh::ComponentRegistry& registry) {
    // Only the address of the registry is kept, so the registry has to outlive the engine built
    // from this.
    return {.prefsPath = o.prefsPath.empty() ? frontEnd.settingsFile : o.prefsPath,
            .seed = seed,
            .logFile = o.logPath,
            .services = frontEnd.services,
            .registry = &registry};
}

GameSetUp gameSetUp(const Options& o, uint64_t seed, const FrontEnd& frontEnd) {
    // drawnSeed stays empty when --seed named the seed, as the player then knows it already.
    return {.assets = frontEnd.assets,
            .adsAllowed = o.ads.value_or(adsByDefault()),
            .ads = {.mode = o.adMode, .seed = seed},
            .drawnSeed = o.seed ? std::nullopt : std::optional<uint64_t>(seed),
            .firstScene = o.scene,
            .noquit = o.noquit,
            .playModes = o.playModes};
}

std::string setUpGame(sh::Engine& engine, const GameSetUp& setUp) {
    if (setUp.drawnSeed)
        engine.log().print("random seed " + std::to_string(*setUp.drawnSeed) +
                           " (--seed plays this run again)");
    game::ExitDialog::noquit(engine) = setUp.noquit;
    startPlayModes(engine, setUp.playModes);
    engine.service<game::AdChoice>().allowed = setUp.adsAllowed;
    // The overlays are attached while adSdk still owns the SDK; after the move into install the
    // pointer is null.
    if (setUp.adsAllowed) {
        auto adSdk = std::make_unique<sh::SimulatedAdSdk>(engine, setUp.ads);
        drawAdOverlays(engine, *adSdk);
        engine.service<sh::AdPlatform>().install(std::move(adSdk));
    }
    engine.service<sh::Assets>().setRoot(setUp.assets);
    game::applyVoiceLanguage(engine);
    const std::string manifest = (fs::path(setUp.assets) / "scenes" / "scenes.json").string();
    if (!engine.registerScenesFromManifest(manifest)) return "";
    if (engine.scenes().empty()) {
        engine.log().error("scene list " + manifest + " names no scene");
        return "";
    }
    // With no scene asked for, the order of the manifest decides which comes first.
    std::string first = setUp.firstScene.empty() ? engine.scenes().front().name : setUp.firstScene;
    if (first.ends_with(".json")) {  // a scene file outside the game's list (test scenes)
        // The path is copied because `first` becomes the scene's name: rooms/test.json is
        // registered and returned as "test".
        const std::string file = first;
        first = fs::path(file).stem().string();
        engine.registerScene({first, file, {}});
    }
    return first;
}

}  // namespace app
