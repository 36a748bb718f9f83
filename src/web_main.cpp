// The game in a browser page (web/index.html): the page decodes the pictures and sounds, then
// starts this program with the options its address asks for (a play script, a seed).

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_choice.h"
#include "app/ad_overlay_drawing.h"
#include "app/components.h"
#include "app/options.h"
#include "app/play_mode_start.h"
#include "platform/ads/ad_platform.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine.h"
#include "platform/script/player.h"
#include "platform/web/browser_services.h"
#include "platform/web/web_front_end.h"

EM_JS(void, web_report, (const char* title, const char* text),
      { Module.sparkle.report(UTF8ToString(title), UTF8ToString(text)); });

namespace {

constexpr const char* kAssets = "/assets";
constexpr const char* kSettings = "/settings/settings.json";  // the page keeps it in its storage

// One game per page; it lives as long as the page.
struct WebGame {
    sh::ComponentRegistry registry;
    std::unique_ptr<sh::Engine> engine;
    std::unique_ptr<sh::WebFrontEnd> frontEnd;
    std::optional<sh::script::Player> player;
    std::string startScene;
    bool reported = false;
};
WebGame* web = nullptr;

// Says how a play went, where a test reads it: the page's title and its console. The game goes
// on as the play left it.
void reportPlay() {
    if (!web->player || web->reported) return;
    web->reported = true;
    const sh::script::Player& p = *web->player;
    std::string text;
    for (const auto& note : p.notes()) text += note + "\n";
    if (!p.finished() && !p.failed()) web->player->stop("the game ended before this line");
    const std::string title = p.failed() ? "play failed: " + p.failure() : "play passed";
    web_report(title.c_str(), (text + title).c_str());
}

void fail(const std::string& why) {
    web_report(("sparkle-house: " + why).c_str(), why.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed =
        app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        fail(parsed.error);
        return 2;
    }
    const app::Options& o = parsed.options;
    sh::script::ParseResult script;
    if (!o.playPath.empty()) {
        script = sh::script::parseFile(o.playPath);
        std::string errors;
        for (const auto& e : script.errors)
            errors += o.playPath + ":" + std::to_string(e.line) + ": " + e.message + "\n";
        if (!script.errors.empty()) {
            fail("the play script cannot be read\n" + errors);
            return 2;
        }
    }

    const uint64_t seed = app::launchSeed(o);
    web = new WebGame;
    app::registerAllComponents(web->registry);
    web->engine = std::make_unique<sh::Engine>(
        sh::EngineConfig{.prefsPath = o.prefsPath.empty() ? kSettings : o.prefsPath,
                         .seed = seed,
                         .services = std::make_shared<sh::BrowserServices>(),
                         .registry = &web->registry});
    sh::Engine& engine = *web->engine;
    app::startPlayModes(engine, o);
    engine.service<game::AdChoice>().allowed = o.ads.value_or(app::adsByDefault());
    // Ads off by the settings: no ad SDK at all, so nothing can be asked of one.
    if (engine.service<game::AdChoice>().allowed) {
        auto adSdk = std::make_unique<sh::SimulatedAdSdk>(
            engine, sh::SimulatedAdConfig{.mode = o.adMode, .seed = seed});
        app::drawAdOverlays(engine, *adSdk);
        engine.service<sh::AdPlatform>().install(std::move(adSdk));
    }
    engine.service<sh::Assets>().setRoot(kAssets);
    if (!engine.registerScenesFromManifest(std::string(kAssets) + "/scenes/scenes.json") ||
        engine.scenes().empty()) {
        fail("the scene list is missing or unreadable");
        return 1;
    }
    web->startScene = o.scene.empty() ? engine.scenes().front().name : o.scene;

    web->frontEnd = std::make_unique<sh::WebFrontEnd>(
        engine,
        sh::WebOptions{.fixedSteps = !o.playPath.empty(),
                       .settingsFile = engine.prefs().path(),
                       .start =
                           [] {
                               if (web->engine->loadSceneNow(web->startScene)) return true;
                               fail("scene '" + web->startScene + "' cannot be started");
                               return false;
                           },
                       .beforeFrame = [] { return web->player && web->player->beforeFrame(); },
                       .fed = reportPlay,
                       .ended = reportPlay});
    if (!web->frontEnd->ok()) {
        fail(web->frontEnd->error());
        return 1;
    }
    if (!o.playPath.empty())
        web->player.emplace(
            engine, script.script,
            sh::script::PlayOptions{
                .screenshot = [](const std::string& p) { return web->frontEnd->screenshot(p); },
                .requireScreenshots = o.requireScreenshots});
    web->frontEnd->run();
    return 0;
}
