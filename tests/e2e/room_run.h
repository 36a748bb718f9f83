#pragma once
// A whole-room play recorded: its log, the sounds that start and the scene every half second,
// for comparing runs (determinism_test.cpp, golden_test.cpp).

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

namespace e2e {

struct RoomRun {
    std::vector<std::string> log;     // level and text of each line
    std::vector<std::string> sounds;  // the frame and object of every sound that starts
    std::vector<std::string> scenes;  // the scene written out every 30 frames
};

// Notes the sounds that started this frame: the praise voices and pick-up sounds are drawn from
// the seeded generator, and show in nothing else.
inline void noteSounds(sh::ObjectRef o, uint64_t frame, std::set<std::string>& playing,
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

// Plays `room` with `seed` to its end and records it.
inline RoomRun play(const RoomPlay& room, uint64_t seed) {
    sh::Engine engine({.seed = seed, .echoLog = false, .registry = &gameRegistry()});
    bool listed = false;
    setUpGame(engine, listed);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(engine.loadSceneNow(room.scene));
    auto parsed = sh::script::parse(playText(room), room.name);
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

}  // namespace e2e
