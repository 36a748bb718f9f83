#pragma once
// The game set up on an engine, once for every program and test harness: the window, the
// headless run, the browser page and the whole-game tests all start the game through here.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "platform/engine/engine.h"

namespace app {

// What a front end brings: where it finds the assets and keeps the settings, and what the device
// answers (links, network, language).
struct FrontEnd {
    std::string assets;
    std::string settingsFile;  // used when --prefs names none
    std::shared_ptr<sh::AppServices> services;
};

// The engine of one run: the settings file, the seed, the log file, the device's services.
sh::EngineConfig engineConfig(const Options& options, uint64_t seed, const FrontEnd& frontEnd,
                              const sh::ComponentRegistry& registry);

struct GameSetUp {
    std::string assets;
    bool adsAllowed = true;  // false: no ad SDK at all, so nothing can be asked of one
    sh::SimulatedAdConfig ads;
    std::optional<uint64_t> drawnSeed;  // a seed drawn at launch is logged, to play the run again
    std::string firstScene;             // "" for the list's first; a .json file outside the list
    bool noquit = false;
    game::PlayModeChoices playModes;  // the run's, over what a grown-up stored
};

// The set-up of a program run with `options` and `seed` (its launch seed) by `frontEnd`.
GameSetUp gameSetUp(const Options& options, uint64_t seed, const FrontEnd& frontEnd);

// Starts the play modes, installs the simulated ad SDK (where ads are allowed) and shows its ads
// over the game, points the engine at the assets, sets the voices' language (the stored choice,
// else the system's), logs a drawn seed and reads the scene list. Returns the scene to start
// with, "" (with the fault logged) when there is none. Starting it is the caller's, once its
// front end is ready.
std::string setUpGame(sh::Engine& engine, const GameSetUp& setUp);

}  // namespace app
