// The game in a browser page (web/index.html): the page decodes the pictures and sounds, then
// starts this program with the options its address asks for (a play script, a seed).

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/components.h"
#include "app/game_setup.h"
#include "app/options.h"
#include "platform/ads/ad_creatives.h"
#include "platform/engine/engine.h"
#include "platform/script/player.h"
#include "platform/web/browser_services.h"
#include "platform/web/web_front_end.h"

// The arguments arrive as addresses in the program's memory. UTF8ToString makes JavaScript strings
// of them before the call, so callers may pass temporaries. The page must have set
// Module.sparkle.report by then.
EM_JS(void, web_report, (const char* title, const char* text),
      { Module.sparkle.report(UTF8ToString(title), UTF8ToString(text)); });

namespace {

constexpr const char* kAssets = "/assets";
constexpr const char* kSettings = "/settings/settings.json";  // the page keeps it in its storage

// One game per page; it lives as long as the page.
struct WebGame {
    // The members stand in order of need: the engine is made from a configuration that takes the
    // registry, and the front end and the player are made on the engine.
    sh::ComponentRegistry registry;
    std::unique_ptr<sh::Engine> engine;
    std::unique_ptr<sh::WebFrontEnd> frontEnd;
    std::optional<sh::script::Player> player;
    std::string startScene;
    bool reported = false;
};
WebGame* webGame = nullptr;

// Says how a play went, where a test reads it: the page's title and its console. The game goes
// on as the play left it.
void reportPlay() {
    // Both the fed and the ended callback come here, so the flag lets only the first call report.
    // Without a play script there is no player and nothing to say.
    if (!webGame->player || webGame->reported) return;
    webGame->reported = true;
    const sh::script::Player& p = *webGame->player;
    std::string text;
    for (const auto& note : p.notes()) text += note + "\n";
    // A play cut short is stopped with a reason before the title is made. As p refers to the same
    // player, the title is chosen from its state after the stop.
    if (!p.finished() && !p.failed()) webGame->player->stop("the game ended before this line");
    const std::string title = p.failed() ? "play failed: " + p.failure() : "play passed";
    web_report(title.c_str(), (text + title).c_str());
}

void fail(const std::string& why) {
    web_report(("sparkle-house: " + why).c_str(), why.c_str());
}

}  // namespace

// Returns 2 when the options or the play script cannot be read, 1 when the game or its front end
// cannot be set up, and 0 after run() returns. Each failure is first reported to the page.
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
    const app::FrontEnd browser{.assets = kAssets,
                                .settingsFile = kSettings,
                                .services = std::make_shared<sh::BrowserServices>()};
    // Never deleted: the callbacks below capture nothing and reach the game through this pointer,
    // so it must stay valid for as long as the page can call them.
    webGame = new WebGame;
    app::registerAllComponents(webGame->registry);
    webGame->engine =
        std::make_unique<sh::Engine>(app::engineConfig(o, seed, browser, webGame->registry));
    sh::Engine& engine = *webGame->engine;
    webGame->startScene = app::setUpGame(engine, app::gameSetUp(o, seed, browser));
    // An empty scene name is how setUpGame tells that it failed.
    if (webGame->startScene.empty()) {
        fail("the scene list is missing or unreadable");
        return 1;
    }

    // The player does not exist yet when these callbacks are handed over, which is why beforeFrame
    // and reportPlay check for it. Steps are fixed only when a script is played.
    webGame->frontEnd = std::make_unique<sh::WebFrontEnd>(
        engine, sh::WebOptions{
                    .fixedSteps = !o.playPath.empty(),
                    .settingsFile = engine.prefs().path(),
                    .firstPictures = {engine.service<sh::AdCreatives>().banner,
                                      engine.service<sh::AdCreatives>().fullScreen},
                    .start =
                        [] {
                            if (webGame->engine->loadSceneNow(webGame->startScene)) return true;
                            fail("scene '" + webGame->startScene + "' cannot be started");
                            return false;
                        },
                    .beforeFrame = [] { return webGame->player && webGame->player->beforeFrame(); },
                    .fed = reportPlay,
                    .ended = reportPlay});
    if (!webGame->frontEnd->ok()) {
        fail(webGame->frontEnd->error());
        return 1;
    }
    // Made after the front end has passed its check, because its screenshots are taken through the
    // front end.
    if (!o.playPath.empty())
        webGame->player.emplace(
            engine, script.script,
            sh::script::PlayOptions{
                .screenshot = [](const std::string& p) { return webGame->frontEnd->screenshot(p); },
                .requireScreenshots = o.requireScreenshots});
    webGame->frontEnd->run();
    return 0;
}
