/*
 * Checks the settings corner: the sound button's picture, the listener's volume and the stored
 * GameSound have to agree through first presses, scene changes and a restart, and the home button
 * has to leave the music alone. GameSound is 0 for silence and 1 for sound, and is missing until
 * the first press. The sound and home buttons are shown by the settings button, so the tests tap
 * that one first.
 */
#include "flow/settings_panel.h"

#include "flow_fixture.h"
#include "scratch_dir.h"

namespace game::test {
namespace {

using SettingPanelTest = FlowFixture;

// One first press: the picture the scene starts with, then the picture, volume and stored value
// that the press must leave behind.
struct FirstPressCase {
    const char* pictureInScene;
    const char* pictureAfter;
    float volumeAfter;
    int32_t stored;
};

// Makes the end of a test name, which cannot hold the slash of a sprite's name. A second case with
// some other picture would get the same name again, and GoogleTest refuses duplicates.
std::string pictureName(const std::string& sprite) {
    return sprite == "ui/sound_on" ? "On" : sprite == "ui/sound_off" ? "Off" : "AnotherPicture";
}

class FirstRun : public FlowFixture, public ::testing::WithParamInterface<FirstPressCase> {};

TEST_P(FirstRun, KeepsTheScenesPictureAtFullVolumeAndTheFirstPressFollowsThePicture) {
    // Chosen before the start, so that the scene comes up with this picture.
    soundPictureInScene = GetParam().pictureInScene;
    start("Selection");
    sh::ObjectRef sound = engine.find("soundButton");
    EXPECT_EQ(spriteOf(sound), GetParam().pictureInScene);
    EXPECT_EQ(audio().listenerVolume(), 1);
    // Showing the corner stores nothing; only a press does.
    EXPECT_FALSE(engine.prefs().has("GameSound"));

    tap(engine.find("settingsButton"));
    tap(sound);
    EXPECT_EQ(spriteOf(sound), GetParam().pictureAfter);
    EXPECT_EQ(audio().listenerVolume(), GetParam().volumeAfter);
    EXPECT_EQ(engine.prefs().get("GameSound", -1), GetParam().stored);
}

// The first press silences the game only when the picture says sound is on. The third case shows
// that an unrelated picture counts as off: the press leads to ui/sound_on and volume 1.
INSTANTIATE_TEST_SUITE_P(SettingPanel, FirstRun,
                         ::testing::Values(FirstPressCase{"ui/sound_on", "ui/sound_off", 0, 0},
                                           FirstPressCase{"ui/sound_off", "ui/sound_on", 1, 1},
                                           FirstPressCase{"ui/tile", "ui/sound_on", 1, 1}),
                         [](const auto& c) {
                             return "SceneShows" + pictureName(c.param.pictureInScene);
                         });

TEST_F(SettingPanelTest, StoredSilenceHoldsInEveryScenesCornerAndTogglesBack) {
    // Stored before any scene starts, as if an earlier run had left it.
    engine.prefs().set("GameSound", 0);
    start("MainMenu");
    EXPECT_EQ(spriteOf(engine.find("soundButton")), "ui/sound_off");
    EXPECT_EQ(audio().listenerVolume(), 0);
    start("Selection");
    EXPECT_EQ(spriteOf(engine.find("soundButton")), "ui/sound_off");
    // Asked again after the change of scene, since a corner that set full volume on starting would
    // break the silence here.
    EXPECT_EQ(audio().listenerVolume(), 0);

    tap(engine.find("settingsButton"));
    tap(engine.find("soundButton"));
    EXPECT_EQ(spriteOf(engine.find("soundButton")), "ui/sound_on");
    EXPECT_EQ(audio().listenerVolume(), 1);
    EXPECT_EQ(engine.prefs().get("GameSound"), 1);
}

TEST_F(SettingPanelTest, SettingsButtonShowsAndHidesBothButtonsButNeverTheHomeButtonOnTheMenu) {
    start("Selection");
    sh::ObjectRef settings = engine.find("settingsButton");
    tap(settings);
    EXPECT_TRUE(engine.find("soundButton").activeSelf());
    EXPECT_TRUE(engine.find("homeButton").activeSelf());
    tap(settings);
    EXPECT_FALSE(engine.find("soundButton").activeSelf());
    EXPECT_FALSE(engine.find("homeButton").activeSelf());

    start("MainMenu");
    run(1);
    // The first tap has to show the sound button and the second to hide it, while the home button
    // stays hidden both times.
    for (const bool shown : {true, false}) {
        tap(engine.find("settingsButton"));
        EXPECT_EQ(engine.find("soundButton").activeSelf(), shown);
        EXPECT_FALSE(engine.find("homeButton").activeSelf()) << "as the scene left it";
    }
}

// The folder comes first so that it exists when the game's fixture opens the file in it.
struct SettingsFolder {
    ScratchDir scratch;
};

class SettingsFile : SettingsFolder, public FlowFixture {
  protected:
    std::string path() const { return scratch / "settings.json"; }
    SettingsFile() : FlowFixture(path()) {}
};

TEST_F(SettingsFile, SilenceSurvivesARestartAndSilencesEverySound) {
    start("Selection");
    tap(engine.find("settingsButton"));
    tap(engine.find("soundButton"));
    ASSERT_EQ(audio().listenerVolume(), 0);

    // The first engine is still alive and uses the same file, so the press itself must have saved
    // the value; a save at shutdown would come too late for this one.
    sh::Engine restarted(config(path()));
    ASSERT_EQ(restarted.prefs().get("GameSound", -1), 0);
    // A small scene with just the panel and its sound button. The button gets no picture here, so
    // the ui/sound_off found below can only come from the panel.
    restarted.registerScene({"Corner", "", [](sh::Engine& e) {
                                 sh::ObjectRef c = e.createObject("settings");
                                 auto* p = c.addComponent<SettingsPanel>();
                                 p->musicOn = "ui/sound_on";
                                 p->musicOff = "ui/sound_off";
                                 p->soundButton = e.createObject("soundButton");
                                 p->soundButton.addComponent<sh::SpriteRenderer>();
                             }});
    ASSERT_TRUE(restarted.loadSceneNow("Corner"));
    // One frame lets the panel start before its effect is read.
    restarted.step(kFrame);
    EXPECT_EQ(restarted.service<sh::AudioSystem>().listenerVolume(), 0);
    EXPECT_EQ(restarted.find("soundButton").getComponent<sh::SpriteRenderer>()->sprite,
              "ui/sound_off");
}

TEST_F(SettingPanelTest, HomeButtonReturnsToTheMenuWithoutRestartingOrDoublingTheMusic) {
    start("MainMenu");
    run(1);
    const auto voices = audio().voices();
    ASSERT_EQ(voices.size(), 1u);
    ASSERT_EQ(voices[0].clip, "music");

    // Two trips, so that music added on each return would show up as more than one voice.
    for (int trip = 0; trip < 2; ++trip) {
        tap(engine.find("playButton"));
        ASSERT_EQ(engine.activeSceneName(), "Selection");
        tap(engine.find("settingsButton"));
        tap(engine.find("homeButton"));
        ASSERT_EQ(engine.activeSceneName(), "MainMenu");
        run(1);
        const auto now = audio().voices();
        ASSERT_EQ(now.size(), 1u) << "trip " << trip;
        // The same id means the same voice is still playing; music that was stopped and started
        // again would be a new one.
        EXPECT_EQ(now[0].id, voices[0].id) << "the music runs on from where it was";
    }
    EXPECT_EQ(BgSoundController::instance(engine).object().name(), "BgMusic");
    EXPECT_EQ(engine.log().errorCount(), 0u) << engine.log().lines().back().text;
}

}  // namespace
}  // namespace game::test
