// Every room cleaned to its end in each play mode: carried by taps alone (the whole-room plays
// with each drag turned into taps); with the arrow keys and Enter alone, and with one switch alone
// and the highlight stepping on by itself (those taps turned into keys); and the held drags as
// they are with gentler placing and with calm motion, under which no frame's whole screen is
// white.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <variant>

#include "game_run.h"
#include "mechanics/highlight.h"
#include "mechanics/tap_carry.h"
#include "mechanics/use_spot.h"
#include "platform/engine/float_text.h"
#include "platform/sdl/offscreen_target.h"
#include "room_plays.h"

namespace {

std::string placeText(const sh::script::Place& p) {
    if (p.kind == sh::script::Place::Kind::Object) return "\"" + p.object + "\"";
    return sh::shortestText(p.point.x) + "," + sh::shortestText(p.point.y);
}

// A drag becomes taps: onto a place, a tap on the object and one on the place; along a path (a
// tool at work), a tap on the tool and then one tap a scrub round the path's middle, as many as
// whole scrub times fit in the drag (at least one). A lone release has nothing left to let go.
std::string tapsOnly(const std::string& text) {
    const auto parsed = sh::script::parse(text, "taps");
    EXPECT_TRUE(parsed.errors.empty());
    std::string out, toolInHand;
    for (const auto& line : parsed.script.lines) {
        if (std::holds_alternative<sh::script::Release>(line.step)) continue;
        const auto* drag = std::get_if<sh::script::Drag>(&line.step);
        if (!drag) {
            out += line.text + "\n";
            continue;
        }
        // A tool stays in hand after its taps: the next drag of it goes on where it is.
        if (drag->object != toolInHand) out += "tap \"" + drag->object + "\"\n";
        toolInHand = drag->path.size() > 2 ? drag->object : "";
        if (drag->path.size() == 1) {
            out += "tap " + placeText(drag->path.front()) + "\nwait 0.5s\n";
            continue;
        }
        // Along two places the last is where it goes; along more, a tool works round their middle.
        std::string at = placeText(drag->path.back());
        if (drag->path.size() > 2) {
            sh::Vec2 middle;
            for (const auto& p : drag->path) {
                EXPECT_EQ(p.kind, sh::script::Place::Kind::Point) << line.text;
                middle.x += p.point.x / float(drag->path.size());
                middle.y += p.point.y / float(drag->path.size());
            }
            at = placeText({sh::script::Place::Kind::Point, middle, {}});
        }
        const int scrubFrames = int(game::TapCarry::kScrubSeconds * 60);
        const int taps = std::max(1, drag->frames / scrubFrames);
        for (int i = 0; i < taps; ++i)
            out += "tap " + at + "\nwait " +
                   sh::shortestText(float(game::TapCarry::kScrubSeconds)) + "s\n";
    }
    return out;
}

// The spots in the scene that take `tool`, active or not.
void spotsOf(sh::ObjectRef o, const std::string& tool, std::vector<sh::ObjectRef>& out) {
    if (const auto* spot = o.getComponent<game::UseSpot>())
        if (std::find(spot->tools.begin(), spot->tools.end(), tool) != spot->tools.end())
            out.push_back(o);
    for (int i = 0; i < o.childCount(); ++i) spotsOf(o.child(i), tool, out);
}

// The taps made keys: each tap's place becomes the thing the highlight must stand on (the named
// object, or for a point the nearest spot of the tool in hand, or the item in hand), reached with
// the arrow keys and acted on with Enter, or, with one switch, waited for and acted on with the
// switch.
std::string keysOnly(const std::string& tapsText, sh::Engine& engine, bool oneSwitch) {
    const auto parsed = sh::script::parse(tapsText, "keys");
    const auto& lines = parsed.script.lines;
    // A tap the play expects to do nothing (on a dead button) has no key: the highlight never
    // offers what cannot be used.
    const auto inVain = [&](size_t i, const std::string& name) {
        for (size_t j = i + 1; j < lines.size() && j <= i + 3; ++j)
            if (lines[j].text == "expect no log \"" + name + "\"") return true;
        return false;
    };
    std::string out, inHand;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        const auto* tap = std::get_if<sh::script::Tap>(&line.step);
        if (!tap) {
            out += line.text + "\n";
            continue;
        }
        std::string name = tap->at.object;
        if (inVain(i, name)) continue;
        if (tap->at.kind == sh::script::Place::Kind::Point) {
            std::vector<sh::ObjectRef> spots;
            for (const sh::ObjectRef& root : engine.roots()) spotsOf(root, inHand, spots);
            float best = 1e9f;
            for (const sh::ObjectRef& s : spots) {
                const sh::Vec3 p = s.position();
                const float d = std::hypot(p.x - tap->at.point.x, p.y - tap->at.point.y);
                if (d < best) best = d, name = s.name();
            }
            // An item taken to no spot goes back: the highlight offers the item itself for that.
            if (name.empty()) {
                name = inHand;
                inHand.clear();
            }
        } else {
            inHand = name;
        }
        out += oneSwitch ? "wait until highlight \"" + name + "\" within 120s\nkey space\n"
                         : "key right until highlight \"" + name + "\" within 30s\nkey enter\n";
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
    enum class Input { Drags, Taps, Keys, Switch } input = Input::Drags;
    friend void PrintTo(const Mode& m, std::ostream* os) { *os << m.name; }
};

const Mode kModes[] = {
    {"TapsOnly", {.taps = true}, Mode::Input::Taps},
    {"ArrowKeysAndEnter", {}, Mode::Input::Keys},
    {"OneSwitch", {.switchSeconds = 1}, Mode::Input::Switch},
    {"Gentle", {.gentle = true}, Mode::Input::Drags},
    {"Calm", {.calm = true}, Mode::Input::Drags},
};

class PlayModes : public ::testing::TestWithParam<std::tuple<e2e::RoomPlay, Mode>> {};

TEST_P(PlayModes, EveryRoomIsCleanedToItsEnd) {
    const auto& [room, mode] = GetParam();
    sh::Engine engine({.seed = 11, .echoLog = false, .registry = &e2e::gameRegistry()});
    bool listed = false;
    e2e::setUpGame(engine, listed);
    ASSERT_TRUE(listed);
    game::setPlayModesForRun(engine, mode.choices);
    engine.service<game::Highlight>();
    ASSERT_TRUE(engine.loadSceneNow(room.scene));
    const WhiteFrames frames(engine);

    using Input = Mode::Input;
    std::string text = e2e::playText(room);
    if (mode.input != Input::Drags) text = tapsOnly(text);
    if (mode.input == Input::Keys || mode.input == Input::Switch)
        text = keysOnly(text, engine, mode.input == Input::Switch);
    int keys = 0;
    for (const auto& line : sh::script::parse(text, room.name).script.lines) {
        const auto& s = line.step;
        if (mode.input != Input::Drags) {
            EXPECT_FALSE(std::holds_alternative<sh::script::Press>(s) ||
                         std::holds_alternative<sh::script::Move>(s) ||
                         std::holds_alternative<sh::script::Release>(s) ||
                         std::holds_alternative<sh::script::Drag>(s))
                << line.text;
        }
        if (mode.input == Input::Keys || mode.input == Input::Switch) {
            EXPECT_FALSE(std::holds_alternative<sh::script::Tap>(s)) << line.text;
        }
        if (const auto* key = std::get_if<sh::script::KeyPress>(&s)) {
            EXPECT_TRUE(mode.input == Input::Keys || key->key == sh::Key::Act) << line.text;
            ++keys;
        }
    }
    ASSERT_TRUE(e2e::playScript(engine, text, room.name));
    if (mode.input == Input::Switch)
        std::printf("[ one switch ] %s: %d presses, %.0f s\n", room.name.c_str(), keys,
                    engine.clock().time);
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
