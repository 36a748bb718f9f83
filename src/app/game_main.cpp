#include "app/game_main.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "app/components.h"
#include "app/config_file.h"
#include "app/game_setup.h"
#include "app/options.h"
#include "app/sdl_module.h"
#include "flow/voice_language.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine.h"
#include "platform/engine/headless_runner.h"
#include "platform/engine/scene_checker.h"
#include "platform/engine/scene_dump.h"
#include "platform/engine/system_language.h"
#include "platform/script/headless_play.h"
#include "platform/script/monkey.h"
#include "platform/sdl/picture_disk_cache.h"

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
    // Where the link to the running program cannot be read, the search goes straight to the source
    // folder.
    if (!ec) {
        const fs::path installed =
            (program.parent_path() / SPARKLE_ASSETS_FROM_BIN).lexically_normal();
        // The folder counts as installed only if it holds the scene list. A program run from a
        // build folder has none beside it and falls through to the source folder.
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

// Checks the files named in the options, or those in the scene list when none are named, and
// returns 0 only if no fault was found. The list is read in both cases because the checker is also
// given its scene names. An unreadable list counts as one fault, and files named in the options
// are still checked.
int runCheck(const Options& o, const sh::ComponentRegistry& registry) {
    const std::string manifest = (fs::path(assetsDir(o)) / "scenes" / "scenes.json").string();
    // This engine only reads the scene list; no scene is loaded into it.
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

// A window opens links in the browser; a headless run only notes them. Both speak the language
// of the locale they run in. --ads offline plays a run without a network: the game is told so.
std::shared_ptr<sh::AppServices> deviceServices(const Options& o, const sh::SdlFrontEnds* sdl) {
    const bool offline = o.adMode == sh::AdFillMode::Offline;
    if (sdl)
        return sdl->desktopServices(
            offline ? std::optional(sh::Reachability::NotReachable) : std::nullopt,
            pagesDir(assetsDir(o)));
    auto recorded = std::make_shared<sh::RecordedServices>();
    recorded->language = sh::environmentLocale();
    if (offline) recorded->network = sh::Reachability::NotReachable;
    return recorded;
}

// What drives a run besides the child: a play script or random play, with the front end's
// screenshots.
struct Drivers {
    std::optional<sh::script::Player> player;
    std::optional<sh::script::Monkey> monkey;

    Drivers(sh::Engine& engine, const Options& o, const sh::script::Script& script, uint64_t seed,
            const std::string& start, std::function<std::string(const std::string&)> screenshot) {
        if (!o.playPath.empty())
            player.emplace(engine, script,
                           sh::script::PlayOptions{.screenshot = std::move(screenshot),
                                                   .requireScreenshots = o.requireScreenshots});
        if (o.monkeySeconds) monkey.emplace(engine, double(*o.monkeySeconds), seed, start);
    }
    // How the run went, after the summary line: a failed play or a logged error fails it.
    int finish(sh::Engine& engine, uint64_t seed) const {
        if (monkey)
            std::fprintf(stderr, "%s (seed %llu)\n", monkey->summary().c_str(),
                         static_cast<unsigned long long>(seed));
        if (player && !reportPlay(*player)) return 1;
        return engine.log().errorCount() == 0 ? 0 : 1;
    }
};

// The last frame of a run that keeps screenshots.
template <class Drawing>
void lastScreenshot(sh::Engine& engine, const Options& o, Drawing& drawing) {
    if (o.screenshotsDir.empty()) return;
    if (const std::string why = drawing.screenshot(engine.activeSceneName() + ".png"); !why.empty())
        engine.log().error("last frame: " + why);
}

int runWindow(sh::Engine& engine, const sh::SdlFrontEnds& sdl, const Options& o,
              const sh::script::Script& script, uint64_t seed, const std::string& start,
              std::chrono::steady_clock::time_point started) {
    const std::unique_ptr<sh::GameWindow> opened = sdl.openWindow(
        engine, {.fullscreen = o.fullscreen.value_or(false),
                 .sound = o.sound,
                 .fixedStep = o.fixedStep,
                 .pictureCache =
                     o.pictureCache ? sh::PictureDiskCache::userFolder() : std::filesystem::path(),
                 .iconFile = engine.service<sh::Assets>().root() + "/icon/sparkle-house.svg",
                 .frames = o.frames,
                 .screenshotFolder = o.screenshotsDir});
    sh::GameWindow& window = *opened;
    if (!window.ok()) {
        std::fprintf(stderr, "sparkle-house: %s (--headless runs without a display)\n",
                     window.error().c_str());
        return 1;
    }
    Drivers drivers(engine, o, script, seed, start,
                    [&](const std::string& p) { return window.screenshot(p); });
    // Plain references, not a structured binding: clang 14 cannot capture one in a lambda.
    auto& player = drivers.player;
    auto& monkey = drivers.monkey;
    const uint64_t ran = player   ? window.run([&] { return player->beforeFrame(); })
                         : monkey ? window.run([&] { return monkey->beforeFrame(); })
                                  : window.run();
    if (player && !player->finished()) player->stop("the window closed before this line");
    lastScreenshot(engine, o, window);
    const auto firstFrameMs =
        std::chrono::duration<double, std::milli>(window.firstFrameAt() - started).count();
    std::printf(
        "ran scene '%s' in a window (%s renderer) for %llu frames, the first drawn %.0f ms "
        "after start: %zu log lines, %zu errors\n",
        engine.activeSceneName().c_str(), window.rendererName().c_str(),
        static_cast<unsigned long long>(ran), ran ? firstFrameMs : 0.0, engine.log().written(),
        engine.log().errorCount());
    return drivers.finish(engine, seed);
}

int runHeadlessGame(sh::Engine& engine, const Options& o, const sh::script::Script& script,
                    uint64_t seed, const std::string& start,
                    std::chrono::steady_clock::time_point started) {
    LazyScreenshots drawing(engine, o.screenshotsDir);
    // Last in the frame: the first frame is done when its draw phase is.
    std::optional<std::chrono::steady_clock::time_point> firstFrameAt;
    const sh::Engine::HookId firstFrame =
        engine.addHook(sh::Phase::Draw, std::numeric_limits<int>::max(), [&] {
            if (!firstFrameAt) firstFrameAt = std::chrono::steady_clock::now();
        });
    Drivers drivers(engine, o, script, seed, start,
                    [&](const std::string& p) { return drawing.screenshot(p); });
    auto& [player, monkey] = drivers;
    // A play or a monkey runs as long as it needs; --frames then only caps it.
    const uint64_t ran =
        player   ? sh::script::playHeadless(engine, *player, o.frames.value_or(UINT64_MAX))
        : monkey ? sh::script::monkeyHeadless(engine, *monkey, o.frames.value_or(UINT64_MAX))
                 : sh::runHeadless(engine, o.frames.value_or(600));
    engine.removeHook(firstFrame);
    lastScreenshot(engine, o, drawing);
    const auto firstFrameMs =
        firstFrameAt ? std::chrono::duration<double, std::milli>(*firstFrameAt - started).count()
                     : 0.0;
    std::printf(
        "ran scene '%s' headless for %llu frames (%.2f s of game time), the first done %.1f ms "
        "after start: %zu objects, %zu log lines, %zu errors\n",
        engine.activeSceneName().c_str(), static_cast<unsigned long long>(ran), engine.clock().time,
        firstFrameMs, engine.objectCount(), engine.log().written(), engine.log().errorCount());
    if (o.dump) std::printf("%s\n", sh::dumpScene(engine).dump(2).c_str());
    return drivers.finish(engine, seed);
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
    const sh::SdlFrontEnds* sdl = nullptr;
    if (!o.headless) {
        std::string why;
        sdl = loadSdlFrontEnds(why);
        if (!sdl) {
            std::fprintf(stderr, "sparkle-house: no window: %s (--headless runs without it)\n",
                         why.c_str());
            return 1;
        }
    }
    const FrontEnd desktop{.assets = assetsDir(o),
                           .settingsFile = sh::Prefs::defaultPath(),
                           .services = deviceServices(o, sdl)};
    sh::Engine engine(engineConfig(o, seed, desktop, registry));
    engine.log().setEchoFaultsOnly(!o.verbose);
    for (const std::string& fault : settingsFaults) engine.log().warn("settings: " + fault);
    const std::string start = setUpGame(engine, gameSetUp(o, seed, desktop));
    if (start.empty() || !engine.loadSceneNow(start)) return 1;
    return sdl ? runWindow(engine, *sdl, o, script.script, seed, start, started)
               : runHeadlessGame(engine, o, script.script, seed, start, started);
}

}  // namespace app
