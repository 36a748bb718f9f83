// The same seed and the same script give the same run: every room played twice writes the same
// log, line for line, plays the same sounds in the same frames and shows the same scene every
// half second.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game_run.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/headless_runner.h"
#include "platform/engine/scene_dump.h"
#include "platform/script/player.h"
#include "platform/script/script.h"
#include "room_plays.h"

namespace {

struct RoomRun {
    std::vector<std::string> log;     // level and text of each line
    std::vector<std::string> sounds;  // the frame and object of every sound that starts
    std::vector<std::string> scenes;  // the scene written out every 30 frames
};

// Notes the sounds that started this frame: the praise voices and pick-up sounds are drawn from
// the seeded generator, and show in nothing else.
void noteSounds(sh::ObjectRef o, uint64_t frame, std::set<std::string>& playing,
                std::vector<std::string>& started) {
    if (const auto* audio = o.getComponent<sh::AudioSource>()) {
        const std::string name = o.name();
        if (audio->isPlaying() && playing.insert(name).second)
            started.push_back(std::to_string(frame) + " " + name);
        else if (!audio->isPlaying())
            playing.erase(name);
    }
    for (int i = 0; i < o.childCount(); ++i) noteSounds(o.child(i), frame, playing, started);
}

RoomRun play(const e2e::RoomPlay& room, uint64_t seed) {
    sh::Engine engine({.seed = seed, .echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(engine.loadSceneNow(room.scene));
    auto parsed = sh::script::parse(e2e::playText(room), room.name);
    EXPECT_TRUE(parsed.errors.empty());
    sh::script::Player player(engine, parsed.script);
    RoomRun run;
    std::set<std::string> playing;
    for (uint64_t frame = 1; player.beforeFrame() && frame <= 60 * 600; ++frame) {
        engine.step(sh::kHeadlessFrameTime);
        for (const sh::ObjectRef& root : engine.roots())
            noteSounds(root, frame, playing, run.sounds);
        if (frame % 30 == 0) run.scenes.push_back(sh::dumpScene(engine).dump());
    }
    EXPECT_TRUE(player.finished()) << player.failure();
    for (const auto& line : engine.log().lines())
        run.log.push_back((line.level == sh::LogLevel::Error ? "error: " : "") + line.text);
    return run;
}

class Determinism : public ::testing::TestWithParam<e2e::RoomPlay> {};

TEST_P(Determinism, SameSeedAndScriptGiveTheSameLogAndScenes) {
    const RoomRun first = play(GetParam(), 5);
    const RoomRun second = play(GetParam(), 5);
    ASSERT_EQ(first.log.size(), second.log.size());
    for (size_t i = 0; i < first.log.size(); ++i)
        ASSERT_EQ(first.log[i], second.log[i]) << "log line " << i + 1;
    EXPECT_FALSE(first.sounds.empty());
    ASSERT_EQ(first.sounds, second.sounds);
    ASSERT_EQ(first.scenes.size(), second.scenes.size());
    for (size_t i = 0; i < first.scenes.size(); ++i)
        ASSERT_TRUE(first.scenes[i] == second.scenes[i]) << "scene at frame " << 30 * (i + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, Determinism, ::testing::ValuesIn(e2e::roomPlays()),
                         [](const auto& p) { return p.param.name; });

}  // namespace
