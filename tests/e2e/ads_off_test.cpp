// With ads off, as the package and the browser build ship: every room played from the front menu
// through the room selection and the loading screen, and not one ad asked for on the way.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/game_setup.h"
#include "game_run.h"
#include "room_plays.h"

namespace {

class AdsOff : public ::testing::TestWithParam<e2e::RoomPlay> {};

std::string roomButton(const std::string& scene) {
    std::string name = scene;
    name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
    return name + "Button";
}

TEST_P(AdsOff, EveryRoomIsPlayedFromTheMenuWithoutAnAdRequest) {
    const e2e::RoomPlay& room = GetParam();
    sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
    // As the program sets up a run with ads off: no SDK is installed.
    ASSERT_FALSE(
        app::setUpGame(engine, {.assets = SPARKLE_ASSETS_DIR, .adsAllowed = false}).empty());
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    const std::string way =
        "wait 1.5s\ntap playButton\nwait until scene Selection within 3s\n"
        "wait 0.5s\ntap " +
        roomButton(room.scene) +
        "\nwait until scene Loading within 3s\n"
        "wait 0.5s\nexpect active loading\nexpect inactive loadingad\n"
        "wait until log \"show next button\" within 3s\n"
        "wait 0.5s\ntap nextButton\nwait until scene " +
        room.scene + " within 3s\n";
    ASSERT_TRUE(e2e::playScript(engine, way + e2e::playText(room), room.name));
    EXPECT_EQ(engine.activeSceneName(), "Selection");
    for (const auto& line : engine.log().lines()) {
        EXPECT_EQ(line.text.find("[ads sdk]"), std::string::npos) << line.text;
        EXPECT_NE(line.level, sh::LogLevel::Error) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPlay, AdsOff, ::testing::ValuesIn(e2e::roomPlays()),
                         [](const auto& p) { return p.param.name; });

}  // namespace
