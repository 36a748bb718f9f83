// Every room cleaned to its end in each play mode: carried by taps alone (the whole-room plays
// with each drag turned into taps), and the held drags as they are with gentler placing and with
// calm motion, under which no frame's whole screen is white.

#include "access/play_modes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <variant>

#include "game_run.h"
#include "mechanics/tap_carry.h"
#include "platform/engine/float_text.h"
#include "platform/sdl/offscreen_target.h"
#include "room_plays.h"

namespace {

std::string placeText(const sh::script::Place& p) {
    if (p.kind == sh::script::Place::Kind::Object) return "\"" + p.object + "\"";
    return sh::shortestText(p.point.x) + "," + sh::shortestText(p.point.y);
}

// A drag becomes taps: onto a place, a tap on the object and one on the place; along a path (a
// tool at work), a tap on the tool and then one tap a scrub, as long in all as the drag was,
// on the path's points in turn. A lone release has nothing left to let go.
std::string tapsOnly(const std::string& text) {
    const auto parsed = sh::script::parse(text, "taps");
    EXPECT_TRUE(parsed.errors.empty());
    std::string out;
    for (const auto& line : parsed.script.lines) {
        if (std::holds_alternative<sh::script::Release>(line.step)) continue;
        const auto* drag = std::get_if<sh::script::Drag>(&line.step);
        if (!drag) {
            out += line.text + "\n";
            continue;
        }
        out += "tap \"" + drag->object + "\"\n";
        if (drag->path.size() == 1) {
            out += "tap " + placeText(drag->path.front()) + "\nwait 0.5s\n";
            continue;
        }
        const int scrubFrames = int(game::TapCarry::kScrubSeconds * 60);
        const int taps = (drag->frames + scrubFrames - 1) / scrubFrames;
        for (int i = 0; i < taps; ++i)
            out += "tap " + placeText(drag->path[size_t(i + 1) % drag->path.size()]) + "\nwait " +
                   sh::shortestText(float(game::TapCarry::kScrubSeconds)) + "s\n";
    }
    return out;
}

// Draws every sixth frame small and counts those whose whole screen is white (every pixel of a
// grid over it at 245 or more in each channel).
class WhiteFrames {
  public:
    explicit WhiteFrames(sh::Engine& engine) : engine_(engine), target_(engine, 160, 90) {
        engine.addHook(sh::Phase::Draw, 0, [this] { look(); });
    }
    int drawn = 0, white = 0;

  private:
    void look() {
        if (engine_.clock().frame % 6 != 0) return;
        target_.draw();
        ++drawn;
        for (int y = 2; y < 90; y += 8)
            for (int x = 2; x < 160; x += 8) {
                const sh::Rgba p = target_.pixel(x, y);
                if (p.r < 245 || p.g < 245 || p.b < 245) return;
            }
        ++white;
    }
    sh::Engine& engine_;
    sh::OffscreenTarget target_;
};

struct Mode {
    const char* name;
    game::PlayModeChoices choices;
    bool taps;  // the play's drags turned into taps
    friend void PrintTo(const Mode& m, std::ostream* os) { *os << m.name; }
};

const Mode kModes[] = {
    {"TapsOnly", {.taps = true}, true},
    {"Gentle", {.gentle = true}, false},
    {"Calm", {.calm = true}, false},
};

class PlayModes : public ::testing::TestWithParam<std::tuple<e2e::RoomPlay, Mode>> {};

TEST_P(PlayModes, EveryRoomIsCleanedToItsEnd) {
    const auto& [room, mode] = GetParam();
    sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    ASSERT_TRUE(listed);
    game::setPlayModesForRun(engine, mode.choices);
    engine.service<game::TapCarry>();
    ASSERT_TRUE(engine.loadSceneNow(room.scene));
    const WhiteFrames frames(engine);

    const std::string text = mode.taps ? tapsOnly(e2e::playText(room)) : e2e::playText(room);
    if (mode.taps) {
        const auto parsed = sh::script::parse(text, room.name);
        for (const auto& line : parsed.script.lines)
            EXPECT_FALSE(std::holds_alternative<sh::script::Press>(line.step) ||
                         std::holds_alternative<sh::script::Move>(line.step) ||
                         std::holds_alternative<sh::script::Release>(line.step) ||
                         std::holds_alternative<sh::script::Drag>(line.step))
                << line.text;
    }
    ASSERT_TRUE(e2e::playScript(engine, text, room.name));
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    for (const auto& line : room.logOnce) EXPECT_EQ(engine.log().count(line), 1u) << line;
    for (const auto& line : engine.log().lines())
        EXPECT_NE(line.level, sh::LogLevel::Error) << line.text;
    EXPECT_GT(frames.drawn, 100);
    if (mode.choices.calm)
        EXPECT_EQ(frames.white, 0) << "of " << frames.drawn;
    else
        EXPECT_GT(frames.white, 0) << "the white flash is still there: the count sees it";
}

INSTANTIATE_TEST_SUITE_P(RoomsTimesModes, PlayModes,
                         ::testing::Combine(::testing::ValuesIn(e2e::roomPlays()),
                                            ::testing::ValuesIn(kModes)),
                         [](const auto& p) {
                             return std::string(std::get<0>(p.param).name) +
                                    std::get<1>(p.param).name;
                         });

}  // namespace
