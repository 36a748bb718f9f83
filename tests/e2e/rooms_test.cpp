// Every room played by script through the same pointer path a finger uses, each in two task
// orders, from the room's start to the room selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_run.h"
#include "platform/script/headless_play.h"
#include "platform/script/player.h"
#include "platform/script/script.h"

namespace {

struct RoomPlay {
    const char* name;
    const char* scene;
    const char* scripts;  // tests/e2e/scripts/<scripts>_<stage>.play
    std::vector<std::string> stages;
    std::vector<std::string> logOnce;  // lines each play writes exactly once
    friend void PrintTo(const RoomPlay& p, std::ostream* os) { *os << p.name; }
};

class Rooms : public ::testing::TestWithParam<RoomPlay> {};

TEST_P(Rooms, CleanedFromStartToEndAndBackToTheSelection) {
    const RoomPlay& room = GetParam();
    sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    ASSERT_TRUE(listed);
    ASSERT_TRUE(engine.loadSceneNow(room.scene));

    std::string text;
    for (const auto& stage : room.stages)
        text += e2e::readScript(std::string(room.scripts) + "_" + stage + ".play");
    auto parsed = sh::script::parse(text, room.name);
    ASSERT_TRUE(parsed.errors.empty())
        << parsed.errors.front().line << ": " << parsed.errors.front().message;
    sh::script::Player player(engine, parsed.script);
    sh::script::playHeadless(engine, player, 60 * 600);
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    for (const auto& line : room.logOnce) EXPECT_EQ(engine.log().count(line), 1u) << line;
    for (const auto& line : engine.log().lines())
        EXPECT_NE(line.level, sh::LogLevel::Error) << line.text;
}

const std::vector<std::string> kBedroomLog{"items placed", "show cleaner", "Bedroom cleaning done"};
const std::vector<std::string> kStudyLog{"table-button",        "wardrobe-button",
                                         "floor-waste-button",  "pencils placed",
                                         "floor cleaning done", "study room cleaning done"};
const std::vector<std::string> kKitchenLog{
    "fridge-button",           "shelf-button", "sink-button", "fridge items placedd",
    "washing bowls completed", "scene ended"};
const std::vector<std::string> kLivingLog{"sofa-button",  "tv-table-button", "window-button",
                                          "toys placedd", "discs placedd",   "scene completed"};

INSTANTIATE_TEST_SUITE_P(
    TwoOrdersEach, Rooms,
    ::testing::Values(RoomPlay{"BedroomFloorFirst",
                               "Bedroom",
                               "bedroom",
                               {"tidy", "floor", "mirror", "finish"},
                               kBedroomLog},
                      RoomPlay{"BedroomMirrorFirst",
                               "Bedroom",
                               "bedroom",
                               {"tidy", "mirror", "floor", "finish"},
                               kBedroomLog},
                      RoomPlay{"StudyTableFirst",
                               "Study",
                               "study",
                               {"start", "table", "wardrobe", "floor", "finish"},
                               kStudyLog},
                      RoomPlay{"StudyFloorFirst",
                               "Study",
                               "study",
                               {"start", "floor", "wardrobe", "table", "finish"},
                               kStudyLog},
                      RoomPlay{"KitchenFridgeFirst",
                               "Kitchen",
                               "kitchen",
                               {"start", "fridge", "shelf", "sink", "finish"},
                               kKitchenLog},
                      RoomPlay{"KitchenSinkFirst",
                               "Kitchen",
                               "kitchen",
                               {"start", "sink", "shelf", "fridge", "finish"},
                               kKitchenLog},
                      RoomPlay{"LivingSofaFirst",
                               "Living",
                               "living",
                               {"start", "sofa", "tv", "window", "finish"},
                               kLivingLog},
                      RoomPlay{"LivingWindowFirst",
                               "Living",
                               "living",
                               {"start", "window", "tv", "sofa", "finish"},
                               kLivingLog}),
    [](const auto& p) { return std::string(p.param.name); });

// A room's task buttons and the stage script of each.
struct RoomTasks {
    const char* name;
    const char* scene;
    const char* scripts;
    std::vector<std::string> before;                         // stages before the buttons come alive
    std::vector<std::pair<std::string, std::string>> tasks;  // button, stage
    friend void PrintTo(const RoomTasks& r, std::ostream* os) { *os << r.name; }
};

// A stage without its opening tap and the wait for it, for a task already opened.
std::string withoutOpening(std::string stage, const std::string& button) {
    for (const std::string& line : {"tap " + button + "\n", "wait until log \"" + button + "\"\n"}) {
        const size_t at = stage.find(line);
        if (at != std::string::npos) stage.erase(at, line.size());
    }
    return stage;
}

class QuickDoubleTaps : public ::testing::TestWithParam<RoomTasks> {};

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
    const RoomTasks& room = GetParam();
    const auto stage = [&](const std::string& name) {
        return e2e::readScript(std::string(room.scripts) + "_" + name + ".play");
    };
    for (const auto& [first, firstStage] : room.tasks) {
        for (const auto& [second, secondStage] : room.tasks) {
            if (first == second) continue;
            for (int gap = 0; gap <= 8; ++gap) {
                SCOPED_TRACE(first + " then " + second + " " + std::to_string(gap) +
                             " frames later");
                sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
                bool listed = false;
                e2e::setUpGame(engine, listed);
                ASSERT_TRUE(engine.loadSceneNow(room.scene));

                std::string taps;
                for (const auto& s : room.before) taps += stage(s);
                taps += "press on " + first + "\nrelease\n";
                if (gap > 0) taps += "wait " + std::to_string(gap) + " frames\n";
                taps += "press on " + second + "\nrelease\nwait 4s\n";
                ASSERT_TRUE(playText(engine, taps, room.name));

                std::string opened;
                for (const auto& [button, s] : room.tasks) {
                    if (engine.log().count(button) == 0) continue;
                    EXPECT_TRUE(opened.empty()) << opened << " and " << button << " both opened";
                    opened = button;
                }
                ASSERT_FALSE(opened.empty()) << "no task opened";

                std::string rest;
                for (const auto& [button, s] : room.tasks)
                    if (button == opened) rest += withoutOpening(stage(s), button);
                for (const auto& [button, s] : room.tasks)
                    if (button != opened) rest += stage(s);
                rest += stage("finish");
                ASSERT_TRUE(playText(engine, rest, room.name));
                EXPECT_EQ(engine.activeSceneIndex(), 1);
                for (const auto& [button, s] : room.tasks)
                    EXPECT_EQ(engine.log().count(button), 1u) << button;
                for (const auto& line : engine.log().lines())
                    EXPECT_NE(line.level, sh::LogLevel::Error) << line.text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoom, QuickDoubleTaps,
    ::testing::Values(
        RoomTasks{"Bedroom",
                  "Bedroom",
                  "bedroom",
                  {"tidy"},
                  {{"floor_button", "floor"}, {"mirror_button", "mirror"}}},
        RoomTasks{"Study",
                  "Study",
                  "study",
                  {"start"},
                  {{"table-button", "table"},
                   {"wardrobe-button", "wardrobe"},
                   {"floor-waste-button", "floor"}}},
        RoomTasks{
            "Kitchen",
            "Kitchen",
            "kitchen",
            {"start"},
            {{"fridge-button", "fridge"}, {"shelf-button", "shelf"}, {"sink-button", "sink"}}},
        RoomTasks{
            "Living",
            "Living",
            "living",
            {"start"},
            {{"sofa-button", "sofa"}, {"tv-table-button", "tv"}, {"window-button", "window"}}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
