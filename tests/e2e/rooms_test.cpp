// Every room played by script through the same pointer path a finger uses, each in two task
// orders, from the room's start to the room selection.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"
#include "mechanics/task_buttons.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/script/headless_play.h"
#include "platform/script/player.h"
#include "platform/script/script.h"
#include "room_plays.h"

namespace {

// The fixture holds no state. Both tests below hand the play to playRoom, which builds its own
// engine, so the run with sound and the silent one share nothing.
class Rooms : public ::testing::TestWithParam<e2e::RoomPlay> {};

// The play as one script; with the sound setting off its sound checks become one check that
// nothing at all was heard.
std::string roomScript(const e2e::RoomPlay& room, bool soundOff) {
    // With sound on the script is used unchanged, so the sound checks written in the stage files
    // decide what must be heard.
    if (!soundOff) return e2e::playText(room);
    std::istringstream in(e2e::playText(room));
    std::string text;
    // Matching is on the start of the line, so an indented sound check would stay in. Dropping a
    // "wait until sound" line also drops the time it took, so later steps come sooner than in the
    // play with sound.
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("expect sound ") && !line.starts_with("wait until sound "))
            text += line + "\n";
    // The kept lines each end in a newline, so the added check stands on a line of its own. It
    // comes last so that the whole room has been played by then.
    return text + "expect no sound\n";
}

// Returns void because the ASSERT macros leave the function with a plain return. A failed set-up
// step therefore ends the play here instead of running on in a half-built game.
void playRoom(const e2e::RoomPlay& room, bool soundOff) {
    sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    ASSERT_TRUE(listed);
    // Written before the scene loads, so the room starts with sound already off.
    if (soundOff) engine.prefs().set("GameSound", 0);
    ASSERT_TRUE(engine.loadSceneNow(room.scene));

    auto parsed = sh::script::parse(roomScript(room, soundOff), room.name);
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(parsed.errors.empty())
        << parsed.errors.front().line << ": " << parsed.errors.front().message;
    sh::script::Player player(engine, parsed.script);
    // 60 * 600 is 36,000 frames, ten minutes of play at 60 frames a second, so a stuck script
    // cannot hang the test.
    sh::script::playHeadless(engine, player, 60 * 600);
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_TRUE(player.finished());
    // Index 1 is the room selection, where the finish stage has to lead.
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    // Exactly one, so a step that runs twice fails just as a step that never ran.
    for (const auto& line : room.logOnce) EXPECT_EQ(engine.log().count(line), 1u) << line;
    // An error line fails the test even when the script itself went through; warnings are let
    // pass.
    for (const auto& line : engine.log().lines())
        EXPECT_NE(line.level, sh::LogLevel::Error) << line.text;
}

// Every sound cue of the room is heard on its way.
TEST_P(Rooms, CleanedFromStartToEndAndBackToTheSelection) {
    playRoom(GetParam(), false);
}

TEST_P(Rooms, SilentThroughoutWithTheSoundSettingOff) {
    playRoom(GetParam(), true);
}

// The play's name becomes part of the test's name, so in the .plays files it must be unique across
// rooms and made of letters, digits and underscores. The files are read when the tests are
// registered, before the first one runs.
INSTANTIATE_TEST_SUITE_P(TwoOrdersEach, Rooms, ::testing::ValuesIn(e2e::roomPlays()),
                         [](const auto& p) { return p.param.name; });

// A room of the list without its plays would go unplayed.
TEST(RoomPlays, EveryRoomOfTheListIsPlayedInTwoOrdersAndNamesItsTasks) {
    const auto rooms = e2e::listedRooms();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(rooms.empty());
    for (const game::Room& room : rooms) {
        const auto plays =
            std::count_if(e2e::roomPlays().begin(), e2e::roomPlays().end(),
                          [&](const e2e::RoomPlay& p) { return p.scene == room.scene; });
        EXPECT_GE(plays, 2) << room.scene;
        // Two tasks are the least that QuickDoubleTaps can work with: it pairs different buttons,
        // and a room with one would skip every pair and pass untested.
        EXPECT_GE(e2e::tasksOf(room.scene).tasks.size(), 2u) << room.scene << " has no task lines";
    }
}

// A stage without its opening tap and the wait for it, for a task already opened.
std::string withoutOpening(std::string stage, const std::string& button) {
    // Only the first match of either line goes, and only if its text is exact up to the newline.
    // For floor_button, a stage starting with "tap floor_button" and then "wait until log
    // "floor_button"" begins at its third line afterwards; a stage without these lines comes back
    // unchanged.
    for (const std::string& line :
         {"tap " + button + "\n", "wait until log \"" + button + "\"\n"}) {
        const size_t at = stage.find(line);
        if (at != std::string::npos) stage.erase(at, line.size());
    }
    return stage;
}

class QuickDoubleTaps : public ::testing::TestWithParam<e2e::RoomTasks> {};

// Plays a piece of script on an engine already running, so successive calls carry on from where
// the last one left the game. The result tells whether the player failed, which lets callers stop
// with ASSERT_TRUE; a parse error is recorded here as a test failure.
bool playText(sh::Engine& engine, const std::string& text, const char* name) {
    auto parsed = sh::script::parse(text, name);
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front().message;
    sh::script::Player player(engine, parsed.script);
    sh::script::playHeadless(engine, player, 60 * 600);
    EXPECT_FALSE(player.failed()) << player.failure();
    return !player.failed();
}

// Two task buttons tapped 0 to 8 frames apart open one task only; the room is then cleaned to
// its end, that task first.
TEST_P(QuickDoubleTaps, OpenOneTaskOnlyAndTheRoomCanStillBeFinished) {
    const e2e::RoomTasks& room = GetParam();
    const auto stage = [&](const std::string& name) {
        return e2e::readScript(std::string(room.scripts) + "_" + name + ".play");
    };
    // Pairs are ordered, so both "floor then mirror" and "mirror then floor" are tried. Three
    // tasks give 6 pairs with 9 gaps, 54 full cleanings.
    for (const auto& [first, firstStage] : room.tasks) {
        for (const auto& [second, secondStage] : room.tasks) {
            if (first == second) continue;
            for (int gap = 0; gap <= 8; ++gap) {
                SCOPED_TRACE(first + " then " + second + " " + std::to_string(gap) +
                             " frames later");
                // A new engine for every pair and gap, because the checks count log lines from the
                // start of the run.
                sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
                bool listed = false;
                e2e::setUpGame(engine, listed);
                ASSERT_TRUE(engine.loadSceneNow(room.scene));

                std::string taps;
                // These stages are played out first; before them the buttons are dead and neither
                // tap could open anything.
                for (const auto& s : room.before) taps += stage(s);
                taps += "press on " + first + "\nrelease\n";
                // A gap of 0 leaves the wait line out altogether, so the second press follows the
                // first release directly.
                if (gap > 0) taps += "wait " + std::to_string(gap) + " frames\n";
                taps += "press on " + second + "\nrelease\nwait 4s\n";
                ASSERT_TRUE(playText(engine, taps, room.name.c_str()));

                std::string opened;
                // An opened task is known by its button's name in the log. Either of the two may
                // win, and the remaining buttons are looked at as well.
                for (const auto& [button, s] : room.tasks) {
                    if (engine.log().count(button) == 0) continue;
                    EXPECT_TRUE(opened.empty()) << opened << " and " << button << " both opened";
                    opened = button;
                }
                // Stops here because the script built below has to know which task is already
                // open.
                ASSERT_FALSE(opened.empty()) << "no task opened";

                std::string rest;
                // The open task is finished first, without its opening steps; the others follow
                // whole, in file order, and then the finish stage. If mirror was opened, the order
                // is mirror, floor, finish.
                for (const auto& [button, s] : room.tasks)
                    if (button == opened) rest += withoutOpening(stage(s), button);
                for (const auto& [button, s] : room.tasks)
                    if (button != opened) rest += stage(s);
                rest += stage("finish");
                ASSERT_TRUE(playText(engine, rest, room.name.c_str()));
                EXPECT_EQ(engine.activeSceneIndex(), 1);
                // Also covers the button that lost: its early tap must have logged nothing, and
                // its own stage later opens it once.
                for (const auto& [button, s] : room.tasks)
                    EXPECT_EQ(engine.log().count(button), 1u) << button;
                for (const auto& line : engine.log().lines())
                    EXPECT_NE(line.level, sh::LogLevel::Error) << line.text;
            }
        }
    }
}

// Dead task buttons are drawn dimmed: before the bedroom's tidy-up is done and while a task is
// open; alive they are at full colour.
TEST(TaskButtonColours, DimmedWhileDeadFullWhileAlive) {
    sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    ASSERT_TRUE(engine.loadSceneNow("Bedroom"));
    // Looks the button up anew at each call, so it also works after the scene has been changed to
    // the study.
    const auto colour = [&](const char* button) {
        return engine.find(button).getComponent<sh::SpriteRenderer>()->color;
    };
    // A default-made colour stands for the undimmed button.
    const sh::Color full{};
    ASSERT_TRUE(playText(engine, "wait 2 frames\n", "dim"));
    EXPECT_EQ(colour("floor_button"), game::kDeadButtonColor);
    EXPECT_EQ(colour("mirror_button"), game::kDeadButtonColor);
    ASSERT_TRUE(playText(engine, e2e::readScript("bedroom_tidy.play"), "tidy"));
    EXPECT_EQ(colour("floor_button"), full);
    EXPECT_EQ(colour("mirror_button"), full);
    ASSERT_TRUE(playText(engine, "tap floor_button\nwait 2s\n", "open"));
    EXPECT_EQ(colour("mirror_button"), game::kDeadButtonColor) << "dead while the floor is open";
    // The floor was opened by the tap above, so the stage is played without its own opening.
    ASSERT_TRUE(playText(
        engine, withoutOpening(e2e::readScript("bedroom_floor.play"), "floor_button"), "floor"));
    EXPECT_EQ(colour("mirror_button"), full);

    // The study's buttons are expected alive from the start, with no stage played first, so
    // dimming must not be applied to every room alike.
    ASSERT_TRUE(engine.loadSceneNow("Study"));
    ASSERT_TRUE(playText(engine, "wait 2 frames\n", "study"));
    for (const char* button : {"table-button", "wardrobe-button", "floor-waste-button"})
        EXPECT_EQ(colour(button), full) << button;
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, QuickDoubleTaps, ::testing::ValuesIn(e2e::roomTasks()),
                         [](const auto& p) { return p.param.name; });

}  // namespace
