// The bedroom's gates between its stages, checked between lines a finger plays (the whole room
// in both task orders is played in rooms_test.cpp).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_run.h"
#include "platform/paramtween/param_tween.h"
#include "platform/script/headless_play.h"
#include "platform/script/player.h"
#include "platform/script/script.h"
#include "rooms/common/item_drag.h"

namespace {

// The room's play, stage by stage, from the scripts under tests/e2e/scripts.
std::string stages(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += e2e::readScript("bedroom_" + n + ".play");
    return text;
}

// The gates between the stages, checked between lines a finger plays.
class BedroomGates : public ::testing::Test {
  protected:
    BedroomGates() : engine({.echoLog = false, .registry = &e2e::gameRegistry()}) {
        bool listed = false;
        e2e::setUpGame(engine, listed);
        engine.loadSceneNow("Bedroom");
    }
    void play(const std::string& text) {
        auto parsed = sh::script::parse(text, "gates");
        ASSERT_TRUE(parsed.errors.empty()) << text;
        sh::script::Player player(engine, parsed.script);
        sh::script::playHeadless(engine, player, 60 * 120);
        ASSERT_FALSE(player.failed()) << player.failure();
    }
    static bool draggable(sh::ObjectRef o) { return o.getComponent<game::ItemDrag>() != nullptr; }

    sh::Engine engine;
};

TEST_F(BedroomGates, EachStageOpensOnlyWhenThePreviousIsDone) {
    const sh::ObjectRef teddy = engine.find("teddy");
    const sh::Vec3 teddyHome = teddy.position();
    play("drag teddy onto 0,0 over 20 frames\n");
    EXPECT_EQ(teddy.position(), teddyHome);  // released away from its place: back it jumps

    play(stages({"tidy"}));
    const sh::ObjectRef floorButton = engine.find("floor_button");
    play("tap floor_button\nwait 3.5s\n");
    EXPECT_GT(sh::ptween::count(floorButton), 0);  // still pulsing during its task
    const sh::ObjectRef bin = engine.find("dustbin");
    EXPECT_NEAR(bin.position().x, 3.46f, 1e-4f);
    EXPECT_NEAR(bin.position().y, -1.65f, 1e-4f);
    const sh::ObjectRef apple = engine.find("waste_apple");
    play("drag waste_apple onto dustbin over 30 frames\nwait 0.8s\n");
    EXPECT_EQ(apple.parent(), bin);
    EXPECT_NEAR(apple.localPosition().x, -0.19f, 1e-4f);
    EXPECT_NEAR(apple.localPosition().y, 0, 1e-4f);
    EXPECT_FALSE(draggable(apple));

    // The rest of the floor, then the mirror: during the spray no tool can be taken.
    play(stages({"floor"}).substr(stages({"floor"}).find("drag waste_banana")));
    const sh::ObjectRef bottle = engine.find("tool1");
    const sh::ObjectRef towel = engine.find("tool2");
    play("tap mirror_button\nwait 3.5s\n");
    EXPECT_EQ(sh::ptween::count(engine.find("mirror_button")), 0);
    EXPECT_TRUE(draggable(bottle));
    EXPECT_FALSE(draggable(towel));
    play("drag tool1 onto mirror over 30 frames\nwait 1s\n");
    EXPECT_FALSE(draggable(bottle));
    EXPECT_FALSE(draggable(towel));
    const sh::Vec3 towelRest = towel.position();
    play("drag tool2 onto 0,0 over 20 frames\n");
    EXPECT_EQ(towel.position(), towelRest);
    play("wait 4s\n");
    EXPECT_TRUE(draggable(towel));
}

}  // namespace
