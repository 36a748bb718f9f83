#pragma once
// The game set up as the program sets it up, for whole-game tests: every component class and
// app::setUpGame (assets, ads, voice language, scene list).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/components.h"
#include "app/game_setup.h"
#include "platform/ads/ad_platform.h"
#include "platform/ads/simulated_ad_sdk.h"
#include "platform/engine/engine.h"
#include "platform/script/headless_play.h"
#include "platform/script/player.h"
#include "platform/script/script.h"

namespace e2e {

inline const sh::ComponentRegistry& gameRegistry() {
    static const sh::ComponentRegistry r = [] {
        sh::ComponentRegistry reg;
        app::registerAllComponents(reg);
        return reg;
    }();
    return r;
}

// Sets the game up on `engine` as the program does, with the simulated ad SDK `ads`, which it
// returns. Returns false from `ok` when the scene list cannot be read.
inline const sh::SimulatedAdSdk& setUpGame(sh::Engine& engine, bool& ok,
                                           sh::SimulatedAdConfig ads = {}) {
    ok = !app::setUpGame(engine, {.assets = SPARKLE_ASSETS_DIR, .ads = ads}).empty();
    return dynamic_cast<const sh::SimulatedAdSdk&>(engine.service<sh::AdPlatform>().sdk());
}

// A play script of tests/e2e/scripts.
inline std::string readScript(const std::string& name) {
    std::ifstream in(std::filesystem::path(SPARKLE_TEST_DATA).parent_path() / "scripts" / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Plays a script text to its end (ten minutes at most); a line that fails, or a script that does
// not parse, fails the test. Returns whether every line held and the script ended.
inline bool playScript(sh::Engine& engine, const std::string& text, const std::string& name) {
    auto parsed = sh::script::parse(text, name);
    EXPECT_TRUE(parsed.errors.empty())
        << name << ":" << parsed.errors.front().line << ": " << parsed.errors.front().message;
    if (!parsed.errors.empty()) return false;
    sh::script::Player player(engine, parsed.script);
    sh::script::playHeadless(engine, player, 60 * 600);
    EXPECT_FALSE(player.failed()) << name << ": " << player.failure();
    return !player.failed() && player.finished();
}

}  // namespace e2e
