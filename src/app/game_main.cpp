#include "app/game_main.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "ads/ad_choice.h"
#include "app/ad_overlay_drawing.h"
#include "app/components.h"
#include "app/config_file.h"
#include "app/options.h"
#include "app/play_mode_start.h"
#include "flow/exit_dialog.h"
#include "flow/voice_language.h"
#include "platform/ads/ad_platform.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine.h"
#include "platform/engine/headless_runner.h"
#include "platform/engine/scene_checker.h"
#include "platform/engine/scene_dump.h"
#include "platform/engine/system_language.h"
#include "platform/script/headless_play.h"
#include "platform/script/monkey.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/headless_drawing.h"
#include "platform/sdl/picture_disk_cache.h"
#include "platform/sdl/window_front_end.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// --assets, then $SPARKLE_ASSETS, then the installed folder beside the program, then the source
// folder the build was made from (running from the build folder).
std::string assetsDir(const Options& o) {
    if (!o.assetsDir.empty()) return o.assetsDir;
    if (const char* env = std::getenv("SPARKLE_ASSETS"); env && *env) return env;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path installed =
            (program.parent_path() / SPARKLE_ASSETS_FROM_BIN).lexically_normal();
        if (fs::is_regular_file(installed / "scenes" / "scenes.json", ec))
            return installed.string();
    }
    return SPARKLE_ASSETS_DIR;
}

// The game's own pages: installed beside the assets, or where the build made them.
fs::path pagesDir(const std::string& assets) {
    std::error_code ec;
    const fs::path installed = fs::path(assets) / "pages";
    return fs::is_directory(installed, ec) ? installed : fs::path(SPARKLE_PAGES_DIR);
}

// The settings files, then the command line over them. What the files hold that cannot be used
// goes into `faults`, for the game's log once there is one.
ParseResult readOptions(const std::vector<std::string>& args, std::vector<std::string>& faults) {
    Options fromFiles;
    for (const std::string& file : {systemConfigPath(), userConfigPath()})
        for (std::string& fault : readConfigFile(file, fromFiles))
            faults.push_back(std::move(fault));
    return parseOptions(args, fromFiles);
}

void printFaults(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults)
        std::fprintf(stderr, "sparkle-house: %s\n", fault.c_str());
}

int runCheck(const Options& o, const sh::ComponentRegistry& registry) {
    const std::string manifest = (fs::path(assetsDir(o)) / "scenes" / "scenes.json").string();
    sh::Engine listReader({.echoLog = false});
    std::vector<std::string> names;
    std::vector<std::string> files = o.checkFiles;
    int faults = 0;
    if (listReader.registerScenesFromManifest(manifest)) {
        for (const auto& s : listReader.scenes()) {
            names.push_back(s.name);
            if (o.checkFiles.empty()) files.push_back(s.file);
        }
    } else {
        std::fprintf(stderr, "%s: the scene list is missing or unreadable\n", manifest.c_str());
        ++faults;
    }
    const std::vector<std::string> languages(game::kVoiceLanguages.begin(),
                                             game::kVoiceLanguages.end());
    for (const auto& f : files) {
        const auto errors = sh::checkSceneFile(f, {registry, names, assetsDir(o), languages});
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
        faults += int(errors.size());
    }
    std::printf("checked %zu scene file%s: %d fault%s\n", files.size(),
                files.size() == 1 ? "" : "s", faults, faults == 1 ? "" : "s");
    return faults == 0 ? 0 : 1;
}

// Says how a play went; a failed play fails the run.
bool reportPlay(const sh::script::Player& player) {
    for (const auto& note : player.notes()) std::fprintf(stderr, "%s\n", note.c_str());
    if (player.failed()) std::fprintf(stderr, "play failed: %s\n", player.failure().c_str());
    return !player.failed();
}

}  // namespace

int runGame(const std::vector<std::string>& args) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> settingsFaults;
    const ParseResult parsed = readOptions(args, settingsFaults);
    // A run that ends before the game starts has no log: they go to standard error.
    if (!parsed.error.empty() || parsed.options.check || parsed.options.help ||
        parsed.options.version)
        printFaults(settingsFaults);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "sparkle-house: %s\n%s\n", parsed.error.c_str(), usageHint().c_str());
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::printf("%s", usage().c_str());
        return 0;
    }
    if (o.version) {
        std::printf("sparkle-house %s\n", SPARKLE_VERSION);
        return 0;
    }
    sh::ComponentRegistry registry;
    registerAllComponents(registry);
    if (o.check) return runCheck(o, registry);

    // A faulty script is reported whole before the game starts.
    sh::script::ParseResult script;
    if (!o.playPath.empty()) {
        script = sh::script::parseFile(o.playPath);
        for (const auto& e : script.errors)
            std::fprintf(stderr, "%s:%d: %s\n", o.playPath.c_str(), e.line, e.message.c_str());
        if (!script.errors.empty()) {
            printFaults(settingsFaults);
            return 2;
        }
    }

    const uint64_t seed = launchSeed(o);
    // A window opens links in the browser; a headless run only notes them. Both speak the
    // language of the locale they run in.
    // --ads offline plays a run without a network: the game is told so too.
    const bool offline = o.adMode == sh::AdFillMode::Offline;
    std::shared_ptr<sh::AppServices> services;
    if (!o.headless) {
        auto desktop = std::make_shared<sh::DesktopServices>();
        desktop->pagesDir = pagesDir(assetsDir(o));
        if (offline) desktop->network = sh::Reachability::NotReachable;
        services = desktop;
    } else {
        auto recorded = std::make_shared<sh::RecordedServices>();
        recorded->language = sh::environmentLocale();
        if (offline) recorded->network = sh::Reachability::NotReachable;
        services = recorded;
    }
    sh::Engine engine({.prefsPath = o.prefsPath.empty() ? sh::Prefs::defaultPath() : o.prefsPath,
                       .seed = seed,
                       .logFile = o.logPath,
                       .services = services,
                       .registry = &registry});
    for (const std::string& fault : settingsFaults) engine.log().warn("settings: " + fault);
    if (!o.seed)
        engine.log().print("random seed " + std::to_string(seed) +
                           " (--seed plays this run again)");
    game::ExitDialog::noquit(engine) = o.noquit;
    startPlayModes(engine, o);
    engine.service<game::AdChoice>().allowed = o.ads.value_or(adsByDefault());
    const std::string assets = assetsDir(o);
    // Ads off by the settings: no ad SDK at all, so nothing can be asked of one.
    if (engine.service<game::AdChoice>().allowed) {
        auto adSdk = std::make_unique<sh::SimulatedAdSdk>(
            engine, sh::SimulatedAdConfig{.mode = o.adMode, .seed = seed});
        drawAdOverlays(engine, *adSdk);
        engine.service<sh::AdPlatform>().install(std::move(adSdk));
    }
    engine.service<sh::Assets>().setRoot(assets);
    game::applyVoiceLanguage(engine);
    const std::string manifest = (fs::path(assets) / "scenes" / "scenes.json").string();
    if (!engine.registerScenesFromManifest(manifest) || engine.scenes().empty()) return 1;
    std::string start = o.scene.empty() ? engine.scenes().front().name : o.scene;
    if (start.ends_with(".json")) {  // a scene file outside the game's list (test scenes)
        const std::string file = start;
        start = fs::path(file).stem().string();
        engine.registerScene({start, file, {}});
    }
    if (!engine.loadSceneNow(start)) return 1;

    if (!o.headless) {
        sh::WindowFrontEnd window(
            engine, {.fullscreen = o.fullscreen.value_or(false),
                     .sound = o.sound,
                     .fixedStep = o.fixedStep,
                     .pictureCache = o.pictureCache ? sh::PictureDiskCache::userFolder()
                                                    : std::filesystem::path(),
                     .iconFile = assets + "/icon/sparkle-house.svg",
                     .frames = o.frames,
                     .screenshotFolder = o.screenshotsDir});
        if (!window.ok()) {
            std::fprintf(stderr, "sparkle-house: %s (--headless runs without a display)\n",
                         window.error().c_str());
            return 1;
        }
        std::optional<sh::script::Player> player;
        if (!o.playPath.empty())
            player.emplace(
                engine, script.script,
                sh::script::PlayOptions{
                    .screenshot = [&](const std::string& p) { return window.screenshot(p); },
                    .requireScreenshots = o.requireScreenshots});
        std::optional<sh::script::Monkey> monkey;
        if (o.monkeySeconds) monkey.emplace(engine, double(*o.monkeySeconds), seed, start);
        const uint64_t ran = player   ? window.run([&] { return player->beforeFrame(); })
                             : monkey ? window.run([&] { return monkey->beforeFrame(); })
                                      : window.run();
        if (player && !player->finished()) player->stop("the window closed before this line");
        if (!o.screenshotsDir.empty())
            if (const std::string why = window.screenshot(engine.activeSceneName() + ".png");
                !why.empty())
                engine.log().error("last frame: " + why);
        const auto firstFrameMs =
            std::chrono::duration<double, std::milli>(window.firstFrameAt() - started).count();
        std::printf(
            "ran scene '%s' in a window (%s renderer) for %llu frames, the first drawn %.0f ms "
            "after start: %zu log lines, %zu errors\n",
            engine.activeSceneName().c_str(), window.rendererName().c_str(),
            static_cast<unsigned long long>(ran), ran ? firstFrameMs : 0.0, engine.log().written(),
            engine.log().errorCount());
        if (monkey)
            std::fprintf(stderr, "%s (seed %llu)\n", monkey->summary().c_str(),
                         static_cast<unsigned long long>(seed));
        if (player && !reportPlay(*player)) return 1;
        return engine.log().errorCount() == 0 ? 0 : 1;
    }

    sh::HeadlessDrawing drawing(engine, o.screenshotsDir);
    std::optional<sh::script::Player> player;
    if (!o.playPath.empty())
        player.emplace(
            engine, script.script,
            sh::script::PlayOptions{
                .screenshot = [&](const std::string& p) { return drawing.screenshot(p); },
                .requireScreenshots = o.requireScreenshots});
    std::optional<sh::script::Monkey> monkey;
    if (o.monkeySeconds) monkey.emplace(engine, double(*o.monkeySeconds), seed, start);
    // A play or a monkey runs as long as it needs; --frames then only caps it.
    const uint64_t ran =
        player   ? sh::script::playHeadless(engine, *player, o.frames.value_or(UINT64_MAX))
        : monkey ? sh::script::monkeyHeadless(engine, *monkey, o.frames.value_or(UINT64_MAX))
                 : sh::runHeadless(engine, o.frames.value_or(600));
    if (!o.screenshotsDir.empty())
        if (const std::string why = drawing.screenshot(engine.activeSceneName() + ".png");
            !why.empty())
            engine.log().error("last frame: " + why);
    std::printf(
        "ran scene '%s' headless for %llu frames (%.2f s of game time): %zu objects, "
        "%zu log lines, %zu errors\n",
        engine.activeSceneName().c_str(), static_cast<unsigned long long>(ran), engine.clock().time,
        engine.objectCount(), engine.log().written(), engine.log().errorCount());
    if (o.dump) std::printf("%s\n", sh::dumpScene(engine).dump(2).c_str());
    if (monkey)
        std::fprintf(stderr, "%s (seed %llu)\n", monkey->summary().c_str(),
                     static_cast<unsigned long long>(seed));
    if (player && !reportPlay(*player)) return 1;
    return engine.log().errorCount() == 0 ? 0 : 1;
}

}  // namespace app
