/*
 * Lets a Monkey play a small room without a display and checks its report. The room holds a cup
 * and, on request, a pot that logs an error when pressed often enough; the back key quits the
 * game. With the pot the run must end early at that error, without it the run must last its full
 * time and begin again after each quit.
 */
#include "platform/script/monkey.h"

#include <gtest/gtest.h>

#include "platform/engine/box_collider.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/script/headless_play.h"

namespace sh::script {
namespace {

// Notes presses and drags; the third press on the pot is logged as an error, and the back key
// quits the game.
class Touchy : public ComponentOf<Touchy> {
  public:
    static constexpr const char* kTypeName = "Touchy";
    void onPointerDown() override {
        engine().log().print(name() + " down");
        // The name is tested first, so only presses on the pot are counted, and the equality logs
        // the error once per component.
        if (name() == "pot" && ++presses == 3) engine().log().error("the pot broke");
    }
    void onPointerDrag() override { ++drags; }
    void update() override {
        if (engine().service<Input>().backWentDown()) engine().quit();
    }
    int presses = 0;
    int drags = 0;
};

void buildRoom(Engine& e, bool withPot) {
    ObjectRef cam = e.createObject("camera");
    cam.setTag("MainCamera");
    cam.setPosition({0, 0, -10});
    cam.addComponent<Camera>();
    for (const auto& [name, x] : {std::pair{"cup", -2.0f}, {"pot", 2.0f}}) {
        if (!withPot && std::string(name) == "pot") continue;
        ObjectRef o = e.createObject(name);
        o.setPosition({x, 0, 0});
        o.addComponent<BoxCollider>()->size = {1, 1, 0.2f};
        o.addComponent<Touchy>();
    }
    e.createObject("cup_a").setPosition({0, 2, 0});
}

struct Outcome {
    MonkeyReport report;
    std::string summary;
    uint64_t frames;
};

// The engine's own seed stays at 1, so two runs can differ only through the monkey's seed. The
// frame limit is out of reach: the monkey's time or a logged error ends the run.
Outcome monkeyIn(bool withPot, uint64_t seed, double seconds) {
    Engine e({.seed = 1, .echoLog = false});
    e.registerScene({"Room", "", [&](Engine& en) { buildRoom(en, withPot); }});
    EXPECT_TRUE(e.loadSceneNow("Room"));
    Monkey monkey(e, seconds, seed, "Room");
    const uint64_t frames = monkeyHeadless(e, monkey, UINT64_MAX);
    return {monkey.report(), monkey.summary(), frames};
}

TEST(Monkey, PressesTheScenesObjectsAndStopsAtTheFirstLoggedError) {
    const Outcome r = monkeyIn(true, 7, 600);
    EXPECT_EQ(r.report.error, "the pot broke");
    EXPECT_LT(r.frames, 600u * 60) << "it stops at the error";
    EXPECT_NE(r.summary.find(": error at "), std::string::npos) << r.summary;
    EXPECT_NE(r.summary.find("the pot broke"), std::string::npos) << r.summary;
}

TEST(Monkey, PlaysItsTimeWithoutErrorsAndStartsAgainAfterAQuit) {
    const Outcome r = monkeyIn(false, 7, 600);
    EXPECT_TRUE(r.report.error.empty()) << r.report.error;
    // 600 s at 60 frames a second, 36000 frames: the quits in between neither shorten nor lengthen
    // the run.
    EXPECT_EQ(r.frames, 600u * 60);
    EXPECT_GT(r.report.taps, 50u);
    EXPECT_GT(r.report.drags, 50u);
    EXPECT_GT(r.report.backs, 0u);
    EXPECT_EQ(r.report.restarts, r.report.backs) << "every back key quit, and the game began again";
    // Room is listed once, however many restarts there were.
    EXPECT_EQ(r.report.scenes, (std::vector<std::string>{"Room"}));
}

TEST(Monkey, TheSameSeedPlaysTheSameGame) {
    EXPECT_EQ(monkeyIn(false, 3, 120).summary, monkeyIn(false, 3, 120).summary);
    EXPECT_NE(monkeyIn(false, 3, 120).summary, monkeyIn(false, 4, 120).summary);
}

}  // namespace
}  // namespace sh::script
