/*
 * Runs the game's command line entry inside the test process, headless and with a play script, and
 * checks the exit code and what went to stderr. The code is 0 when the script holds, 1 when an
 * expectation fails and 2 when the script cannot be parsed. Settings go to a scratch folder, so
 * runs share none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_main.h"
#include "scratch_dir.h"

namespace {

struct Ran {
    int code;
    std::string err;
};

Ran play(const std::string& script) {
    const std::string data = SPARKLE_TEST_DATA;
    const ScratchDir scratch;
    const std::string prefs = scratch / "settings.json";
    testing::internal::CaptureStderr();
    const int code = app::runGame(
        {"--headless", "--assets", data, "--prefs", prefs, "--play", data + "/" + script});
    return {code, testing::internal::GetCapturedStderr()};
}

TEST(PlayCommand, ScriptThatHoldsExitsZero) {
    const Ran r = play("good.play");
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST(PlayCommand, FailingExpectationNamesItsLineAndFails) {
    const Ran r = play("failing.play");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("failing.play:2: expect scene Bedroom: the active scene is 'Tiny'"),
              std::string::npos)
        << r.err;
}

TEST(PlayCommand, MalformedScriptIsRefusedBeforeAnythingRuns) {
    const Ran r = play("malformed.play");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("malformed.play:2: a time needs its unit"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("malformed.play:3: expected a scene name"), std::string::npos) << r.err;
    // Tiny is the scene that is active when a script does run, as the failing script's message
    // shows.
    EXPECT_EQ(r.err.find("Tiny"), std::string::npos) << "no scene was started: " << r.err;
}

TEST(PlayCommand, ScreenshotLinesWithoutAFolderWriteNoPictureWhereTheGameIsStarted) {
    const ScratchDir scratch;
    const auto kept = std::filesystem::current_path();
    // Both the script's relative name and a picture written by mistake would resolve to the
    // scratch folder from here on.
    std::filesystem::current_path(scratch.path());
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game reads it.
    std::ofstream("shots.play") << "wait 0.1s\nscreenshot menu.png\n";
    const std::string data = SPARKLE_TEST_DATA;
    testing::internal::CaptureStderr();
    const int code = app::runGame({"--headless", "--assets", data, "--prefs",
                                   scratch / "settings.json", "--play", "shots.play"});
    const std::string err = testing::internal::GetCapturedStderr();
    // Restored before the scratch folder goes away, so later tests do not start in a deleted
    // directory.
    std::filesystem::current_path(kept);
    EXPECT_EQ(code, 0) << err;
    EXPECT_NE(err.find("screenshot skipped: no --screenshots folder was given"), std::string::npos)
        << err;
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "menu.png"));
}

}  // namespace
