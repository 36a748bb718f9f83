#pragma once
// The program's command line. These options are stable: tests, the demo and outside tools use
// them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "access/play_modes.h"
#include "platform/ads/ad_fill_mode.h"

namespace app {

struct Options {
    bool headless = false;
    std::optional<uint64_t> frames;
    std::optional<uint64_t> seed;  // none: a fresh seed from the system at every launch
    std::string prefsPath;         // "" means the user's data folder
    std::string logPath;
    std::string scene;  // "" means the first scene of the list
    bool check = false;
    std::vector<std::string> checkFiles;
    std::string assetsDir;       // "" means the folder the build was made from
    std::string screenshotsDir;  // where screenshots go; headless runs also leave their last frame
    std::string playPath;  // a play script (docs/script.md) that drives the run; "" plays none
    bool requireScreenshots = false;        // a screenshot line that cannot be taken fails the play
    std::optional<uint64_t> monkeySeconds;  // --monkey: random play for this long
    bool dump = false;                      // print the live scene as JSON at the end of the run
    bool help = false;
    bool version = false;
    std::optional<bool> fullscreen;  // none: a window (--fullscreen, --windowed, "fullscreen")
    bool noquit = false;  // the exit dialog never opens; only the window's close ends the game
                          // (--quit or "noquit = no" undo it)
    bool sound = true;    // false: --nosound or "nosound", the game runs silent (--sound undoes it)
    bool verbose = false;    // --verbose: the log on the terminal too
    bool fixedStep = false;  // --fixed-step: window frames of 1/60 s, no vsync or cap (benchmarks)
    bool pictureCache = true;  // false: --no-cache, no rasterised picture is kept between runs
    std::optional<sh::AdFillMode> adMode;  // none: ads fill while the network is reachable
    // --taps, --gentle, --calm, --switch N and the files' "taps", "gentle", "calm", "switch":
    // none leaves each to what a grown-up stored in the corner.
    game::PlayModeChoices playModes;
    std::optional<bool> ads;  // --ads on|off or "ads": none means the build's default
};

struct ParseResult {
    Options options;
    std::string error;  // "" when the command line was understood
};

// The command line read over `start`, which holds what the settings files said.
ParseResult parseOptions(const std::vector<std::string>& args, Options start = {});
// The seed of this launch: --seed plays a run again; without it every launch is a new game
// (other gate sums, other praise), from the system's entropy.
uint64_t launchSeed(const Options& options);
// Ads where no setting says: the build's choice (SPARKLE_ADS).
bool adsByDefault();
std::string usage();
// The one line after a command-line mistake.
std::string usageHint();

}  // namespace app
