#pragma once
// The parents' settings files: a system-wide one a school or a family sets for every user, then
// the user's own, each read over the one before and the command line over both. Lines are
// "key = value" with "#" comments; the keys are fullscreen, noquit, nosound, taps, gentle and
// calm, each yes or no (or on/off, true/false, in any case), switch, no or the one-switch step
// in seconds (1 to 5), and ads, on or off.

#include <string>
#include <vector>

#include "app/options.h"

namespace app {

// SYSCONFDIR/sparkle-house/sparkle-house.conf (/etc for a package installed under /usr).
std::string systemConfigPath();
// $XDG_CONFIG_HOME or ~/.config, then sparkle-house/sparkle-house.conf.
std::string userConfigPath();

// Reads `path` over `o`. A missing file is no fault; returns one line for each line it could
// not use ("FILE:LINE: why"), which it leaves out.
std::vector<std::string> readConfigFile(const std::string& path, Options& o);

}  // namespace app
