/*
 * Checks how sound sources start, loop, overlap and stop as the engine is stepped by hand, using
 * silent WAV files in a temporary folder. Tests make sources through the fixture, advance game
 * time with frames(), then read the source or the audio system's list of voices. Where it matters
 * what reaches the hardware, a recording device is attached and its started files and stopped
 * handles are compared. That device is a local of the test, so it is detached before the test body
 * ends.
 */
#include "platform/engine/audio_source.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio_test_clips.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio_system.h"
#include "platform/engine/engine.h"

using namespace audio_test;

namespace {

// Records what a sound device was asked to do.
struct FakeDevice : sh::AudioDevice {
    std::vector<std::string> started;
    std::vector<int> stopped;
    // A value no test sets, so that reading 1 right after attachDevice shows that attaching sends
    // the volume.
    float master = -1;
    bool paused = false;
    int start(const std::string& file, float, bool) override {
        started.push_back(file);
        // Handles count up from 1 in order of starting: handle n belongs to started[n - 1].
        return int(started.size());
    }
    void stop(int handle) override { stopped.push_back(handle); }
    void setMasterVolume(float v) override { master = v; }
    void setPaused(bool p) override { paused = p; }
};

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        const std::string root = folder.root();
        writeFile(root + "/sounds/pop.wav", wav(0.5));
        writeFile(root + "/sounds/hum.wav", wav(0.2));
        engine.service<sh::Assets>().setRoot(root);
    }
    sh::AudioSource* source(const std::string& clip, bool playOnAwake = false, bool loop = false) {
        auto* s = engine.createObject("speaker-" + clip).addComponent<sh::AudioSource>();
        s->clip = clip;
        s->playOnAwake = playOnAwake;
        s->loop = loop;
        return s;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
    }
    // Order matters: audio is a reference taken from engine, so engine has to be built first, and
    // the folder outlives both.
    SoundsFolder folder;
    sh::Engine engine{{.echoLog = false}};
    sh::AudioSystem& audio = engine.service<sh::AudioSystem>();
};

TEST_F(AudioSourceTest, PlayingFollowsTheClipLengthInGameTime) {
    auto* s = source("pop");
    s->play();
    frames(29);  // 0.483 s of a 0.5 s clip
    EXPECT_TRUE(s->isPlaying());
    // 31 frames make 0.517 s. The count avoids 30, where the clip's end and the frame's time would
    // coincide.
    frames(2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(audio.voices().empty());

    s->play();
    frames(10);
    s->play();  // a restart begins the clip again
    // 35 frames since the first of these plays would be 0.583 s, past the end; counted from the
    // restart it is only 0.417 s.
    frames(25);
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopsPlayUntilStoppedAndOneShotsOverlapWithoutCounting) {
    auto* music = source("hum", false, true);
    music->play();
    // Two seconds, ten lengths of the 0.2 s clip.
    frames(120);
    EXPECT_TRUE(music->isPlaying());
    music->playOneShot("pop", 0.5f);
    music->playOneShot("pop", 0.5f);
    EXPECT_EQ(audio.voices().size(), 3u);
    EXPECT_FLOAT_EQ(audio.voices().back().volume, 0.5f);
    frames(31);
    EXPECT_EQ(audio.voices().size(), 1u);  // the one-shots ended; the loop goes on
    music->stop();
    EXPECT_TRUE(audio.voices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    sh::ObjectRef o = engine.createObject("radio");
    // Adding the component to an inactive object leaves time to set clip and loop before it is
    // first enabled. playOnAwake is not touched, so the test also relies on its default being on.
    o.setActive(false);
    auto* s = o.addComponent<sh::AudioSource>();
    s->clip = "hum";
    s->loop = true;
    EXPECT_FALSE(s->isPlaying());
    o.setActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->object().setActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->object().setActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, MusicKeptAcrossLoadsPlaysOnWhileTheSceneGoesQuiet) {
    engine.registerScene({.name = "A", .build = [](sh::Engine&) {}});
    engine.registerScene({.name = "B", .build = [](sh::Engine&) {}});
    ASSERT_TRUE(engine.loadSceneNow("A"));
    auto* music = source("hum", false, true);
    // This one loops as well, so only the scene change can end it within the test.
    auto* effect = source("pop", false, true);
    music->object().keepAcrossLoads();
    music->play();
    effect->play();
    engine.loadScene("B");
    frames(1);
    EXPECT_TRUE(music->isPlaying());
    ASSERT_EQ(audio.voices().size(), 1u);
    EXPECT_EQ(audio.voices().front().clip, "hum");
}

TEST_F(AudioSourceTest, ListenerVolumeSilencesEverySoundWithoutChangingWhatPlays) {
    FakeDevice device;
    audio.attachDevice(&device);
    EXPECT_FLOAT_EQ(device.master, 1);
    auto* s = source("hum", false, true);
    s->play();
    audio.setListenerVolume(0);
    EXPECT_FLOAT_EQ(device.master, 0);
    EXPECT_TRUE(s->isPlaying());
    source("pop")->play();
    EXPECT_EQ(device.started.size(), 2u);  // sounds started while silent are heard when restored
    // Out of range on purpose: 7 is held to 1.
    audio.setListenerVolume(7);
    EXPECT_FLOAT_EQ(audio.listenerVolume(), 1);
    s->stop();
    // The hum was started first, so its handle is 1; the pop was not stopped and must not be in
    // the list.
    EXPECT_EQ(device.stopped, std::vector<int>{1});
    audio.attachDevice(nullptr);
}

TEST_F(AudioSourceTest, ADeviceAttachedLatePicksUpWhatIsSounding) {
    auto* music = source("hum", false, true);
    music->play();
    source("pop")->play();
    frames(2);
    FakeDevice device;
    // Both sounds are already two frames in, so it is attachDevice itself that has to start them
    // on the device.
    audio.attachDevice(&device);
    EXPECT_EQ(device.started.size(), 2u);
    music->stop();
    EXPECT_EQ(device.stopped.size(), 1u);
    audio.attachDevice(nullptr);
}

TEST_F(AudioSourceTest, AMissingClipIsLoggedOnceWithItsFolderAndNeverPlays) {
    auto* s = source("nothing/here");
    s->play();
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(engine.log().errorCount(), 1u);
    EXPECT_NE(engine.log().lines().back().text.find("/sounds"), std::string::npos);
    auto* sneaky = source("../../etc/passwd");
    sneaky->play();
    EXPECT_FALSE(sneaky->isPlaying());
}

TEST_F(AudioSourceTest, AVoiceComesFromTheLanguagesFolderAndOtherClipsFromTheSoundsFolder) {
    const std::string root = engine.service<sh::Assets>().root();
    for (const char* language : {"en", "de"})
        std::filesystem::create_directories(root + "/sounds/" + language);
    writeFile(root + "/sounds/en/hello.wav", wav(0.3));
    writeFile(root + "/sounds/de/hello.wav", wav(0.4));
    FakeDevice device;
    audio.attachDevice(&device);
    // No language has been set yet and the file under "en" is expected, so that is the starting
    // language.
    auto* voice = source("hello");
    voice->play();
    source("pop")->play();
    audio.setLanguage("de");
    voice->play();
    audio.setLanguage("fr");  // no voices of its own: the sounds folder has none either
    voice->play();
    audio.setLanguage("../en");
    voice->play();
    // Five plays, three starts: the ones under "fr" and "../en" must reach no file.
    ASSERT_EQ(device.started.size(), 3u);
    EXPECT_EQ(device.started[0], root + "/sounds/en/hello.wav");
    EXPECT_EQ(device.started[1], root + "/sounds/pop.wav");
    EXPECT_EQ(device.started[2], root + "/sounds/de/hello.wav");
    audio.attachDevice(nullptr);
}

}  // namespace
