// The whole kitchen played by script through the same pointer path a finger uses, in two task
// orders, from the room's start to the room selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_run.h"
#include "platform/script/headless_play.h"
#include "platform/script/player.h"
#include "platform/script/script.h"

namespace {

// The room's play, stage by stage, from the scripts under tests/e2e/scripts.
std::string stages(const std::vector<std::string>& names) {
    // The names are joined in the order given, which is the order of play: start has to come first
    // and finish last.
    std::string text;
    for (const auto& n : names) text += e2e::readScript("kitchen_" + n + ".play");
    return text;
}

struct Order {
    // Becomes part of the test's name, so it must be unique and made of characters a test name
    // allows.
    const char* name;
    std::vector<std::string> stages;
    friend void PrintTo(const Order& o, std::ostream* os) { *os << o.name; }
};

class KitchenPlay : public ::testing::TestWithParam<Order> {};

TEST_P(KitchenPlay, CleansTheRoomAndReturnsToTheSelection) {
    // A fixed seed makes each run draw the same random numbers, so a failure can be repeated.
    sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    ASSERT_TRUE(listed);
    ASSERT_TRUE(engine.loadSceneNow("Kitchen"));

    auto parsed = sh::script::parse(stages(GetParam().stages), GetParam().name);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    ASSERT_TRUE(parsed.errors.empty())
        << parsed.errors.front().line << ": " << parsed.errors.front().message;
    sh::script::Player player(engine, parsed.script);
    sh::script::playHeadless(engine, player, 60 * 600);
    EXPECT_FALSE(player.failed()) << player.failure();
    // Asked apart from failed(): the script also has to reach its end.
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    // Exactly one of each: 0 means a stage was missed, 2 that it ran twice. The texts must match
    // the log letter for letter, odd spelling included.
    for (const char* line : {"fridge-button", "shelf-button", "sink-button", "fridge items placedd",
                             "washing bowls completed", "scene ended"})
        EXPECT_EQ(engine.log().count(line), 1u) << line;
    for (const auto& line : engine.log().lines())
        EXPECT_NE(line.level, sh::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    TwoOrders, KitchenPlay,
    ::testing::Values(Order{"FridgeFirst", {"start", "fridge", "shelf", "sink", "finish"}},
                      Order{"SinkFirst", {"start", "sink", "shelf", "fridge", "finish"}}),
    [](const auto& order) { return std::string(order.param.name); });

}  // namespace
