/*
 * Plays short text scripts headless against a small scene and checks what the game saw of them and
 * how a failure is worded. A script is parsed, the scene is built in an engine, and a Player works
 * through the lines while playHeadless runs the frames. Components on the scene's objects turn
 * pointer and key input into log lines, positions and counters, which the tests read afterwards.
 * Frame counts are checked too, because scripts wait in frames or in game time.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/assets.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/audio_system.h"
#include "platform/engine/audio_test_clips.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/script/headless_play.h"

namespace sh::script {
namespace {

// Logs what the pointer does to it, with a random roll so that runs can be compared.
class Noisy : public ComponentOf<Noisy> {
  public:
    static constexpr const char* kTypeName = "Noisy";
    // The roll comes from the engine's own random generator, so the seed given to the engine
    // decides the end of this log line. A test that doesn't care about the roll compares just the
    // start of the text.
    void onPointerDown() override {
        engine().log().print(name() + " down " + std::to_string(engine().random().range(1, 6)));
    }
    // Counted and not logged, so that a drag adds two lines to the log, down and up, however many
    // frames it takes.
    void onPointerDrag() override { ++drags; }
    void onPointerUp() override { engine().log().print(name() + " up"); }
    int drags = 0;
};

// Follows the pointer, keeping the grab offset.
class Dragged : public ComponentOf<Dragged> {
  public:
    static constexpr const char* kTypeName = "Dragged";
    // Must run before the first drag call, which adds this offset to the new pointer position.
    // Without it the object would jump so that its centre sat under the pointer.
    void onPointerDown() override { offset = object().position() - pointer(); }
    void onPointerDrag() override { object().setPosition(pointer() + offset); }
    // Converts with a fixed screen depth of 0. The resulting z doesn't matter: it is subtracted in
    // the offset and added again in the drag, so the object keeps its own z while the camera
    // stands still.
    Vec3 pointer() const {
        const Vec2 s = engine().service<Input>().pointerPosition();
        return Camera::main(engine())->screenToWorld({s.x, s.y, 0});
    }
    Vec3 offset;
};

// Logs "tick" after a number of frames, and says "bye" on the back key.
class Ticker : public ComponentOf<Ticker> {
  public:
    static constexpr const char* kTypeName = "Ticker";
    void update() override {
        // The test is for equality, so the line is logged once, in the 30th update. At 60 frames a
        // second that is half a second into the run.
        if (++frames == 30) engine().log().print("tick");
        if (engine().service<Input>().backWentDown()) engine().log().print("bye");
    }
    int frames = 0;
};

// Holds copies of the results, so it stays valid after play has returned and its own engine is
// gone.
struct Outcome {
    bool ok;
    std::string failure;
    std::vector<std::string> log;
    uint64_t frames;
};

// Cup and plate stand four units apart with boxes one unit wide, so a press on one doesn't touch
// the other. The target has no collider, being just a place to drag to. Scripts and expected
// messages use these object names, so a renamed object must be renamed there as well.
void buildScene(Engine& e) {
    ObjectRef cam = e.createObject("camera");
    cam.setTag("MainCamera");
    cam.setPosition({0, 0, -10});
    cam.addComponent<Camera>();
    for (const auto& [name, x] : {std::pair{"cup", -2.0f}, {"plate", 2.0f}}) {
        ObjectRef o = e.createObject(name);
        o.setPosition({x, 0, 0});
        o.addComponent<BoxCollider>()->size = {1, 1, 0.2f};
        o.addComponent<Noisy>();
        o.addComponent<Dragged>();
    }
    e.createObject("target").setPosition({1, 2, 0});
    e.createObject("hidden").setActive(false);
    e.createObject("ticker").addComponent<Ticker>();
}

// Pass an engine in keep when the test has to look at the scene after the run; the caller then
// owns it. The seed goes to the local engine alone, so it has no effect together with keep.
Outcome play(const std::string& text, uint64_t seed = 1, PlayOptions options = {},
             Engine* keep = nullptr) {
    const ParseResult parsed = parse(text, "test.play");
    // The streamed message is evaluated just when the expectation fails, so front() isn't reached
    // while the list of errors is empty.
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front().message;
    Engine own({.seed = seed, .echoLog = false});
    Engine& e = keep ? *keep : own;
    buildScene(e);
    Player player(e, parsed.script, std::move(options));
    const uint64_t frames = playHeadless(e, player, 100000);
    Outcome r{!player.failed(), player.failure(), {}, frames};
    // Text alone is kept, so two runs can be compared without anything else a log line may hold.
    for (const auto& l : e.log().lines()) r.log.push_back(l.text);
    return r;
}

// The log holds down and up for the cup, then down and up for the plate. The run ends after 14
// frames, before Ticker would add its "tick" in frame 30 and upset the count of four.
TEST(Player, TapAndDragReachTheGame) {
    Engine e({.echoLog = false});
    const Outcome r = play(R"(
tap cup
drag plate onto target over 10 frames
expect log "plate up"
)",
                           1, {}, &e);
    ASSERT_TRUE(r.ok) << r.failure;
    ASSERT_EQ(r.log.size(), 4u);
    EXPECT_TRUE(r.log[0].starts_with("cup down "));
    EXPECT_EQ(r.log[1], "cup up");
    EXPECT_EQ(r.frames, 2u + 12u) << "a tap takes two frames, a drag over 10 frames twelve";
    const Vec3 p = e.find("plate").position();
    EXPECT_NEAR(p.x, 1, 1e-3f);
    EXPECT_NEAR(p.y, 2, 1e-3f);
    EXPECT_EQ(e.find("plate").getComponent<Noisy>()->drags, 10);
}

// The cup stands at (-2, 0) and is grabbed at (-1.8, 0.2), which gives an offset of (-0.2, -0.2).
// With the pointer at (0, 3) it therefore ends at (-0.2, 2.8).
TEST(Player, PressMoveReleaseAtWorldPoints) {
    Engine e({.echoLog = false});
    const Outcome r = play("press at -1.8, 0.2\nmove to 0, 3 over 4 frames\nrelease\n", 1, {}, &e);
    ASSERT_TRUE(r.ok) << r.failure;
    const Vec3 p = e.find("cup").position();
    EXPECT_NEAR(p.x, -0.2f, 1e-3f) << "the grab offset is kept";
    EXPECT_NEAR(p.y, 2.8f, 1e-3f);
}

TEST(Player, WaitsAndExpectations) {
    const Outcome r = play(R"(
wait until log "tick" within 1s
wait 0.5s
wait 2 frames
back
wait 1 frame
expect log "bye"
expect no log "never"
expect active cup
expect inactive hidden
expect no key Anything
)");
    EXPECT_TRUE(r.ok) << r.failure;
    // In order: the tick arrives in frame 30, 0.5 s is 30 frames, then come the two frames, one
    // for the back key and one for the last wait. The expect lines take no frame.
    EXPECT_EQ(r.frames, 30u + 30u + 2u + 1u + 1u);
}

// Each message is compared whole: script name, line number, the line as written, then the reason.
// A change of wording in the player has to be made here too.
TEST(Player, FailingExpectationStopsTheRunAtItsLine) {
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"tap cup\nexpect scene Kitchen\ntap plate\n",
         "test.play:2: expect scene Kitchen: the active scene is ''"},
        {"expect active hidden\n", "test.play:1: expect active hidden: 'hidden' is inactive"},
        {"expect key GameSound = 1\n",
         "test.play:1: expect key GameSound = 1: the settings have no key 'GameSound'"},
        {"wait 1 frame\nwait until log \"never\" within 0.5s\n",
         "test.play:2: wait until log \"never\" within 0.5s: still not so after 0.5 s: the log has "
         "no line 'never'"},
        {"tap teapot\n", "test.play:1: tap teapot: there is no object named 'teapot'"},
    };
    for (const auto& c : cases) {
        const Outcome r = play(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.failure, c.failure);
        // rfind with position 0 can match at the very start alone, so this asks whether a line
        // begins with "plate". It matters for the first case, where a tap on the plate follows the
        // failing line.
        for (const auto& l : r.log)
            EXPECT_NE(l.rfind("plate", 0), 0u) << "nothing after the failure ran";
    }
}

// A failing line is quoted as the parser quotes names: cut short, and a NUL byte shown, not an
// end of the message.
TEST(Player, AFailingLineIsQuotedShortWithItsNulBytesShown) {
    // The name has 1 << 20 = 1048576 characters; with the four of "tap " the quoted line has
    // 1048580, the number expected in the message.
    const std::string longName(1 << 20, 'x');
    const Outcome huge = play("tap " + longName + "\n");
    ASSERT_FALSE(huge.ok);
    EXPECT_LT(huge.failure.size(), 400u);
    EXPECT_NE(huge.failure.find("(1048580 characters)"), std::string::npos);
    // The length 17 must be given, because a string built from the literal alone would end at the
    // NUL. It counts the NUL and the newline, so it changes with the text.
    const Outcome nul = play(std::string("expect log \"a\0b\"\n", 17));
    ASSERT_FALSE(nul.ok);
    EXPECT_EQ(nul.failure, "test.play:1: expect log \"a\\0b\": the log has no line 'a\\0b'");
    EXPECT_EQ(std::strlen(nul.failure.c_str()), nul.failure.size());
}

TEST(Player, LogWaitsReadOnward) {
    // The second wait needs a second "cup up"; there is only one, so it times out.
    const Outcome r = play(R"(
tap cup
wait until log "cup up" within 0.1s
wait until log "cup up" within 0.1s
)");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.failure.find("test.play:4:"), std::string::npos) << r.failure;
    EXPECT_NE(r.failure.find("after the one the last wait found"), std::string::npos) << r.failure;
}

// A tap on the cup plays its sound.
class Squeaky : public ComponentOf<Squeaky> {
  public:
    static constexpr const char* kTypeName = "Squeaky";
    // The object needs an AudioSource before the first press, since the result of the lookup is
    // used unchecked.
    void onPointerDown() override { object().getComponent<AudioSource>()->play(); }
};

// In the first case the wait finds the first pop and reading goes on behind it, so both "no sound"
// lines hold although a pop was played. The second tap makes a new one for the next expectation to
// find.
TEST(Player, SoundConditionsReadOnwardAndOnlyWhatCanBeHeard) {
    struct Case {
        const char* script;
        float listenerVolume;
        const char* failure;  // "" when the script holds
    } cases[] = {
        {"tap cup\nwait until sound pop within 0.1s\nexpect no sound pop\nexpect no sound\n"
         "tap cup\nexpect sound pop\nexpect no sound hum\n",
         1, ""},
        {"tap cup\nexpect sound pop\nexpect sound pop\n", 1,
         "test.play:3: expect sound pop: no sound 'pop' was heard since the last sound found"},
        {"tap cup\nexpect no sound pop\n", 1, "test.play:2: expect no sound pop: 'pop' was heard"},
        {"tap cup\nexpect no sound \"p*\"\n", 1,
         "test.play:2: expect no sound \"p*\": 'pop' was heard"},
        {"tap cup\nexpect sound \"po*\"\nexpect no sound \"o*\"\n", 1, ""},
        {"tap cup\nwait until no sound\nexpect no sound\n", 0, ""},
        {"tap cup\nexpect sound pop\n", 0,
         "test.play:2: expect sound pop: no sound 'pop' was heard (it began, but silent)"},
    };
    for (const auto& c : cases) {
        Engine e({.echoLog = false});
        const audio_test::SoundsFolder folder;
        audio_test::writeFile(folder.root() + "/sounds/pop.wav", audio_test::wav(0.2));
        e.service<Assets>().setRoot(folder.root());
        e.service<AudioSystem>().setListenerVolume(c.listenerVolume);
        // The scene is built here and not through play, because the sound folder, the volume and
        // the cup's source must be in place before the first frame.
        buildScene(e);
        ObjectRef cup = e.find("cup");
        auto* source = cup.addComponent<AudioSource>();
        source->clip = "pop";
        // Otherwise the source could sound without a tap, and the cases count on each pop coming
        // from one.
        source->playOnAwake = false;
        cup.addComponent<Squeaky>();
        const ParseResult parsed = parse(c.script, "test.play");
        ASSERT_TRUE(parsed.errors.empty()) << parsed.errors.front().message;
        Player player(e, parsed.script);
        playHeadless(e, player, 1000);
        EXPECT_EQ(player.failure(), c.failure) << c.script;
    }
}

TEST(Player, SameSeedSameScriptSameLog) {
    const std::string script =
        "tap cup\ntap plate\ntap cup\ndrag plate to 0, 0 over 5 frames\ntap cup\n";
    const Outcome a = play(script, 7);
    const Outcome b = play(script, 7);
    ASSERT_TRUE(a.ok) << a.failure;
    EXPECT_EQ(a.log, b.log);
    // Four taps and one drag make five presses, each with a down and an up line. They take 15
    // frames, too few for a "tick".
    EXPECT_EQ(a.log.size(), 10u);
    const Outcome other = play(script, 8);
    // With another seed just the number of lines is compared: the rolls may differ, but nothing
    // guarantees that they do.
    EXPECT_EQ(other.log.size(), a.log.size());
}

TEST(Player, ScreenshotsNeedAFrontEndThatDraws) {
    const Outcome skipped = play("screenshot a.png\n");
    EXPECT_TRUE(skipped.ok) << "without drawing the line is only reported";

    // The same line as above, now with the option that turns a skipped screenshot into a failure.
    const Outcome required = play("screenshot a.png\n", 1, {.requireScreenshots = true});
    EXPECT_EQ(required.failure,
              "test.play:1: screenshot a.png: no screenshot: no drawing exists in this run");

    std::vector<std::string> taken;
    // The callback gets the path as the script wrote it, folder included. It stores into a local
    // vector by reference, so that vector has to outlive the run.
    const Outcome drawn = play("screenshot shots/a.png\n", 1,
                               {.screenshot =
                                    [&](const std::string& path) {
                                        taken.push_back(path);
                                        return std::string();
                                    },
                                .requireScreenshots = true});
    EXPECT_TRUE(drawn.ok) << drawn.failure;
    EXPECT_EQ(taken, std::vector<std::string>{"shots/a.png"});
}

TEST(Player, GameThatQuitsBeforeTheScriptEndsFails) {
    Engine e({.echoLog = false});
    buildScene(e);
    const ParseResult parsed = parse("wait 2 frames\nwait 5 frames\n", "q.play");
    Player player(e, parsed.script);
    e.quit();
    playHeadless(e, player, 100);
    EXPECT_EQ(player.failure(), "q.play:1: wait 2 frames: the game quit before this line");
}

}  // namespace
}  // namespace sh::script
