/*
 * Tests how the engine switches between scenes and reads its scene list from a manifest. The
 * fixture registers two scenes built by functions, and the tests watch a switch by stepping
 * frames: loadScene records the request, and step carries it out at the end of the frame if the
 * gate agrees. Recorder components write their life-cycle calls into the shared journal, which
 * SetUp clears.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scratch_dir.h"
#include "test_components.h"

namespace sh::test {
namespace {

using Strings = std::vector<std::string>;

class Survivor : public ComponentOf<Survivor> {
  public:
    static constexpr const char* kTypeName = "Survivor";
    // Asked for in awake, so it already holds when a later switch clears the scene.
    void awake() override { object().keepAcrossLoads(); }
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
    // Scenes can also be named by their order of registration, counted from 0.
    engine.loadScene(1);
    EXPECT_EQ(engine.activeSceneName(), "first");  // requested, not yet done
    EXPECT_TRUE(engine.find("menu").alive());
    engine.step(0.1);
    EXPECT_EQ(engine.activeSceneName(), "second");
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(engine.find("menu"), none);
    EXPECT_EQ(engine.find("music"), music);
    engine.step(0.1);
    // Two updates in the first scene and one in the second: the switch neither skips nor repeats a
    // frame for an object that stays. The menu still updates in the frame that ends with the
    // switch, hence its two updates.
    EXPECT_EQ(music.getComponent<Survivor>()->frames, 3);
    // A built scene wakes only once all its objects and fields are in place.
    EXPECT_EQ(journal(), (Strings{"menu:awake", "menu:enable", "menu:start", "menu:update",
                                  "menu:update", "menu:disable", "menu:destroy", "room:awake",
                                  "room:enable", "room:start", "room:update"}));
}

TEST_F(Scenes, GateHoldsASwitchUntilTheSceneIsReady) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    bool ready = false;
    Strings asked;
    // Set after the first load, so the record holds just the pending switch, with one question per
    // frame.
    engine.setSceneGate([&](const std::string& scene) {
        asked.push_back(scene);
        return ready;
    });
    engine.loadScene("second");
    engine.step(0.1);
    engine.step(0.1);
    EXPECT_EQ(engine.activeSceneName(), "first");  // held: the menu runs on
    EXPECT_TRUE(engine.find("menu").alive());
    ready = true;
    engine.step(0.1);
    EXPECT_EQ(engine.activeSceneName(), "second");
    engine.step(0.1);  // nothing pending: the gate is not asked
    EXPECT_EQ(asked, (Strings{"second", "second", "second"}));
    EXPECT_EQ(engine.log().errorCount(), 0u);
}

TEST_F(Scenes, UnknownSceneIsLoggedAndNothingChanges) {
    ASSERT_TRUE(engine.loadSceneNow("first"));
    // Two scenes are registered, so index 7 is out of range; this and the unknown name log one
    // error each.
    engine.loadScene(7);
    engine.loadScene("Nowhere");
    engine.step(0.1);
    EXPECT_EQ(engine.activeSceneName(), "first");
    EXPECT_EQ(engine.log().errorCount(), 2u);
}

TEST(SceneList, NamesSceneFilesBesideItAndRefusesWhatItCannotRead) {
    const ScratchDir scratch;
    const auto& dir = scratch.path();
    std::filesystem::create_directories(dir / "folder.json");
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    Engine good(quietConfig());
    EXPECT_TRUE(
        good.registerScenesFromManifest(write("good.json", R"({"scenes": ["Menu", "Room"]})")));
    ASSERT_EQ(good.scenes().size(), 2u);
    // The path is made from the manifest's own folder, the entry and ".json". No Room.json exists
    // here, so registering a scene does not need its file.
    EXPECT_EQ(good.scenes()[1].file, (dir / "Room.json").string());
    for (const std::string& bad :
         {write("syntax.json", "{\"scenes\": ["), write("entry.json", R"({"scenes": ["Menu", 3]})"),
          write("no_list.json", R"({"rooms": []})"), (dir / "folder.json").string(),
          (dir / "absent.json").string()}) {
        // A fresh engine for each manifest keeps the expected error count at exactly one.
        Engine e(quietConfig());
        EXPECT_FALSE(e.registerScenesFromManifest(bad)) << bad;
        EXPECT_EQ(e.log().errorCount(), 1u) << bad;
    }
}

}  // namespace
}  // namespace sh::test
