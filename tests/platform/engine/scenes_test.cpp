#include <gtest/gtest.h>

#include "test_components.h"

namespace sh::test {
namespace {

using Strings = std::vector<std::string>;

class Survivor : public ComponentOf<Survivor> {
public:
    static constexpr const char* kTypeName = "Survivor";
    void awake() override { gameObject().keepAcrossLoads(); }
    void update() override { ++frames; }
    int frames = 0;
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        engine.registerScene({"first", "", [](Engine& e) {
                                  e.createObject("menu").addComponent<Recorder>()->label = "menu";
                                  e.createObject("music").addComponent<Survivor>();
                              }});
        engine.registerScene({"second", "", [](Engine& e) {
                                  e.createObject("room").addComponent<Recorder>()->label = "room";
                              }});
    }
    Engine engine{quietConfig()};
};

TEST_F(Scenes, SwitchHappensAtTheEndOfTheFrameAndSurvivorsStay) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    EXPECT_EQ(engine.activeSceneName(), "first");
    ObjectRef music = engine.find("music");
    engine.step(0.1);
    engine.loadScene(1);
    EXPECT_EQ(engine.activeSceneName(), "first");  // requested, not yet done
    EXPECT_TRUE(engine.find("menu").alive());
    engine.step(0.1);
    EXPECT_EQ(engine.activeSceneName(), "second");
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(engine.find("menu"), none);
    EXPECT_EQ(engine.find("music"), music);
    engine.step(0.1);
    EXPECT_EQ(music.getComponent<Survivor>()->frames, 3);
    // A built scene wakes only once all its objects and fields are in place.
    EXPECT_EQ(journal(), (Strings{"menu:awake", "menu:enable", "menu:start", "menu:update", "menu:update",
                                  "menu:disable", "menu:destroy", "room:awake", "room:enable",
                                  "room:start", "room:update"}));
}

TEST_F(Scenes, UnknownSceneIsLoggedAndNothingChanges) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    engine.loadScene(7);
    engine.loadScene("Nowhere");
    engine.step(0.1);
    EXPECT_EQ(engine.activeSceneName(), "first");
    EXPECT_EQ(engine.log().errorCount(), 2u);
}

}  // namespace
}  // namespace sh::test
