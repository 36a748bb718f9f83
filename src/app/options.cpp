/*
 * Reads the command line into Options and holds the help text and the defaults fixed by the build.
 * parseOptions starts from the options it is given, normally those of the settings files, and
 * walks the arguments from left to right, each overwriting what came before. It stops at the first
 * argument it cannot use and reports it in the result's error, which stays empty on success.
 * Callers must look at the error before they use the options.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>

#include "app/config_file.h"
#include "platform/engine/prefs.h"
#include "platform/engine/random.h"
#include "platform/sdl/picture_disk_cache.h"

namespace app {

namespace {
// Whole decimal numbers only. from_chars takes no leading space or sign for an unsigned type and
// reports a number too big for 64 bits through ec. It stops quietly at the first other character,
// so "12x" is caught by comparing `end` with the end of the string.
bool toNumber(const std::string& s, uint64_t& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}
}  // namespace

std::string usage() {
    // SPARKLE_ADS_DEFAULT is joined to its neighbours by the compiler, so it must be a string
    // literal. The paths further down are worked out at run time and show where this user's files
    // are.
    return "Sparkle House, a house-cleaning game for small children.\n"
           "\n"
           "usage: sparkle-house [options]\n"
           "  --headless         no window and no sound device; fixed 1/60 s frames\n"
           "  --frames N         stop after N frames\n"
           "  --seed N           seed of the random numbers, to play a run again (default: a\n"
           "                     new one from the system at every launch)\n"
           "  --prefs FILE       the settings file (default: the user's data folder)\n"
           "  --log FILE         also write the log to FILE\n"
           "  --scene NAME       start in the scene NAME (or a scene FILE.json outside the list)\n"
           "  --check [FILES]    check scene files (default: every scene of the game) and exit\n"
           "  --assets DIR       read the game's assets from DIR\n"
           "  --screenshots DIR  write screenshots under DIR; a headless run also writes its\n"
           "                     last frame there as SCENE.png\n"
           "  --ads off|on       no ads at all, or ads as the simulated network serves them\n"
           "                     (default: " SPARKLE_ADS_DEFAULT
           " in this build)\n"
           "  --ads MODE         ads on, the simulated network answering: fill, nofill, offline\n"
           "                     or flaky (default: fill while the network is reachable)\n"
           "  --play FILE        drive the game by the play script FILE; the run ends with it\n"
           "  --require-screenshots  fail a play whose screenshot lines cannot be taken\n"
           "  --monkey SECONDS   play at random (taps, drags, back presses) for SECONDS and\n"
           "                     fail at the first error the game logs; --seed plays it again\n"
           "  --dump             print the running scene (objects and field values) at the end\n"
           "  --fullscreen       start full screen (F11 or Alt+Enter switch)\n"
           "  --windowed         start in a window\n"
           "  --noquit           the back key does not offer to quit (for young children)\n"
           "  --quit             the back key offers to quit, whatever a settings file says\n"
           "  --nosound          no sound at all\n"
           "  --sound            sound, whatever a settings file says\n"
           "  --verbose          show the game's log on the terminal\n"
           "  --fixed-step       benchmark frames: each steps 1/60 s, drawn without vsync or the\n"
           "                     60 fps cap\n"
           "  --no-cache         rasterise every picture afresh and keep none in the cache folder\n"
           "  --taps             carry by tapping: tap an item, then its place (drags still work)\n"
           "  --gentle           items snap to their place from twice as far\n"
           "  --calm             calm motion: a soft fade for the white flash, no screen-wide\n"
           "                     bursts, still backgrounds\n"
           "  --switch SECONDS   one-switch play: the highlight steps on every 1 to 5 seconds and\n"
           "                     any key acts (0: off); arrow keys and Enter work in any case\n"
           "  --version          the game's version\n"
           "  --help             this text\n"
           "\n"
           "Settings files (\"fullscreen\", \"noquit\", \"nosound\", \"taps\", \"gentle\",\n"
           "\"calm\", \"switch\", \"ads\"; see man sparkle-house):\n"
           "  " +
           systemConfigPath() +
           " for every user, then\n"
           "  " +
           userConfigPath() +
           "; the command line comes last.\n"
           "The game keeps its sound switch and consent in " +
           sh::Prefs::defaultPath() + ",\nand the pictures it has rasterised in " +
           sh::PictureDiskCache::userFolder().string() + ".\n";
}

bool adsByDefault() {
    // The string_view compares the characters; == on two plain literals would compare addresses.
    return std::string_view(SPARKLE_ADS_DEFAULT) == "on";
}

// Call it once for a run and pass the result on: without --seed, each call asks the system for a
// seed again.
uint64_t launchSeed(const Options& options) {
    return options.seed ? *options.seed : sh::Random::systemSeed();
}

std::string usageHint() {
    return "Try 'sparkle-house --help' for the options.";
}

ParseResult parseOptions(const std::vector<std::string>& args, Options start) {
    // Whatever the arguments do not mention keeps its value from `start`.
    ParseResult r{.options = std::move(start)};
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value of option `a` and steps i past it, so that the loop
        // does not read it as an option too. On failure it sets the error and leaves `out` alone,
        // and the caller only has to return r.
        const auto value = [&](std::string& out) {
            // A following "--" means the value was forgotten: "--log --dump" is a fault, not a log
            // file named --dump. A single dash passes, so "--seed -5" gets as far as toNumber and
            // is refused there.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--switch") {
            if (!value(v)) return r;
            uint64_t n = 0;
            // The range is tested on the full 64 bits, before the cast below: 4294967297 would
            // otherwise wrap to 1 and pass as one second.
            if (!toNumber(v, n) || n > uint64_t(game::kMaxSwitchSeconds)) {
                r.error = "--switch needs 0 (off) or 1 to 5 seconds, not '" + v + "'";
                return r;
            }
            o.playModes.switchSeconds = int32_t(n);
        } else if (a == "--frames" || a == "--seed" || a == "--monkey") {
            if (!value(v)) return r;
            uint64_t n = 0;
            // `a` still names the option here, although value() has moved i on, because the
            // reference was bound before that.
            if (!toNumber(v, n)) {
                r.error = a + " needs a whole number, not '" + v + "'";
                return r;
            }
            if (a == "--frames")
                o.frames = n;
            else if (a == "--monkey")
                o.monkeySeconds = n;
            else
                o.seed = n;
        } else if (a == "--prefs") {
            if (!value(o.prefsPath)) return r;
        } else if (a == "--log") {
            if (!value(o.logPath)) return r;
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
        } else if (a == "--ads") {
            if (!value(v)) return r;
            // on and off leave adMode as it is, so "--ads offline --ads off" turns ads off and
            // still keeps the offline mode, which is a separate field.
            if (v == "on" || v == "off") {
                o.ads = v == "on";
                continue;
            }
            o.adMode = sh::parseAdFillMode(v);
            if (!o.adMode) {
                r.error = "--ads needs off, on, fill, nofill, offline or flaky, not '" + v + "'";
                return r;
            }
            // Naming a mode also turns ads on, over an "ads = off" in a settings file or earlier
            // on the line.
            o.ads = true;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return r;
        } else if (a == "--screenshots") {
            if (!value(o.screenshotsDir)) return r;
        } else if (a == "--check") {
            o.check = true;
            // Takes every argument up to the next one that starts with "--", which may be none;
            // checkFiles then stays empty, which stands for the game's own scenes.
            while (i + 1 < args.size() && !args[i + 1].starts_with("--"))
                o.checkFiles.push_back(args[++i]);
        } else if (a == "--play") {
            if (!value(o.playPath)) return r;
        } else if (a == "--require-screenshots") {
            o.requireScreenshots = true;
        } else if (a == "--dump") {
            o.dump = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--fullscreen" || a == "--windowed") {
            // Both names write the same field, so the last one given wins. Writing false for
            // --windowed, and not leaving the field unset, is what overrides a settings file that
            // asks for full screen.
            o.fullscreen = a == "--fullscreen";
        } else if (a == "--noquit" || a == "--quit") {
            o.noquit = a == "--noquit";
        } else if (a == "--nosound" || a == "--sound") {
            o.sound = a == "--sound";
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a == "--no-cache") {
            o.pictureCache = false;
        } else if (a == "--taps") {
            // This and the next two switches only turn a mode on; leaving one out keeps what the
            // settings files chose.
            o.playModes.taps = true;
        } else if (a == "--gentle") {
            o.playModes.gentle = true;
        } else if (a == "--calm") {
            o.playModes.calm = true;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // Tested after the loop so that the order of the two options does not matter. monkeySeconds
    // counts as given even when it is 0, because the test asks whether it is set, not what it
    // holds.
    if (o.monkeySeconds && !o.playPath.empty())
        r.error = "--monkey and --play each drive the game: give one";
    return r;
}

}  // namespace app
