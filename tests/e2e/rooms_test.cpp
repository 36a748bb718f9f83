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
    for (const auto& stage : room.stages) text += e2e::readScript(std::string(room.scripts) + "_" + stage + ".play");
    auto parsed = sh::script::parse(text, room.name);
    ASSERT_TRUE(parsed.errors.empty())
        << parsed.errors.front().line << ": " << parsed.errors.front().message;
    sh::script::Player player(engine, parsed.script);
    sh::script::playHeadless(engine, player, 60 * 600);
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    for (const auto& line : room.logOnce) EXPECT_EQ(engine.log().count(line), 1u) << line;
    for (const auto& line : engine.log().lines()) EXPECT_NE(line.level, sh::LogLevel::Error) << line.text;
}

const std::vector<std::string> kBedroomLog{"items placed", "show cleaner", "Bedroom cleaning done"};
const std::vector<std::string> kStudyLog{"table-button", "wardrobe-button", "floor-waste-button",
                                         "pencils placed", "floor cleaning done", "study room cleaning done"};
const std::vector<std::string> kKitchenLog{"fridge-button", "shelf-button", "sink-button",
                                           "fridge items placedd", "washing bowls completed", "scene ended"};
const std::vector<std::string> kLivingLog{"sofa-button", "tv-table-button", "window-button",
                                          "toys placedd", "discs placedd", "scene completed"};

INSTANTIATE_TEST_SUITE_P(
    TwoOrdersEach, Rooms,
    ::testing::Values(
        RoomPlay{"BedroomFloorFirst", "Bedroom", "bedroom", {"tidy", "floor", "mirror", "finish"}, kBedroomLog},
        RoomPlay{"BedroomMirrorFirst", "Bedroom", "bedroom", {"tidy", "mirror", "floor", "finish"}, kBedroomLog},
        RoomPlay{"StudyTableFirst", "Study", "study", {"start", "table", "wardrobe", "floor", "finish"}, kStudyLog},
        RoomPlay{"StudyFloorFirst", "Study", "study", {"start", "floor", "wardrobe", "table", "finish"}, kStudyLog},
        RoomPlay{"KitchenFridgeFirst", "Kitchen", "kitchen", {"start", "fridge", "shelf", "sink", "finish"}, kKitchenLog},
        RoomPlay{"KitchenSinkFirst", "Kitchen", "kitchen", {"start", "sink", "shelf", "fridge", "finish"}, kKitchenLog},
        RoomPlay{"LivingSofaFirst", "Living", "living", {"start", "sofa", "tv", "window", "finish"}, kLivingLog},
        RoomPlay{"LivingWindowFirst", "Living", "living", {"start", "window", "tv", "sofa", "finish"}, kLivingLog}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
