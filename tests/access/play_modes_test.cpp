/*
 * Checks which value of a play mode counts, the stored one, the run's or a grown-up's later
 * choice, and that numbers out of range are clamped.
 */
#include "access/play_modes.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PlayModes, TheRunsChoiceComesOverTheStoredOneUntilAGrownUpChooses) {
    sh::Engine engine({.echoLog = false});
    EXPECT_EQ(playModesLine(engine), "") << "every mode off logs nothing";
    engine.prefs().set("Gentle", 1);
    engine.prefs().set("SwitchSeconds", 9);  // a hand-edited file: brought into range
    EXPECT_TRUE(playModeOn(engine, PlayMode::Gentle));
    EXPECT_EQ(playMode(engine, PlayMode::SwitchSeconds), kMaxSwitchSeconds);

    // Gentle is stored as 1 but given as false, so the run's answer must win; Calm is not given at
    // all and stays off.
    setPlayModesForRun(engine, {.taps = true, .gentle = false, .switchSeconds = 2});
    EXPECT_TRUE(playModeOn(engine, PlayMode::Taps));
    EXPECT_FALSE(playModeOn(engine, PlayMode::Gentle)) << "the settings file says no for this run";
    EXPECT_FALSE(playModeOn(engine, PlayMode::Calm));
    EXPECT_EQ(playModesLine(engine), "play modes: taps switch 2s");
    EXPECT_EQ(engine.prefs().get("TapCarry"), 0) << "a run's choice is not stored";

    choosePlayMode(engine, PlayMode::Gentle, 1);
    // The range starts at 0, so -4 reads back as 0, and the run's 2 no longer counts.
    choosePlayMode(engine, PlayMode::SwitchSeconds, -4);
    EXPECT_TRUE(playModeOn(engine, PlayMode::Gentle)) << "the grown-up's choice wins from now on";
    EXPECT_EQ(playMode(engine, PlayMode::SwitchSeconds), 0);
    EXPECT_EQ(engine.prefs().get("Gentle"), 1);
}

}  // namespace
}  // namespace game
