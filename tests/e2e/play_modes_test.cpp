// Every room cleaned to its end in each play mode: carried by taps alone (the whole-room plays
// with each drag turned into taps); with the arrow keys and Enter alone, and with one switch alone
// and the highlight stepping on by itself (those taps turned into keys); and the held drags as
// they are with gentler placing and with calm motion, under which no frame's whole screen is
// white.

#include "access/play_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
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

// The spots in the scene that take `tool`, active or not.
std::vector<sh::ObjectRef> spotsOf(sh::Engine& engine, const std::string& tool) {
    std::vector<sh::ObjectRef> out;
    const auto visit = [&](const auto& self, sh::ObjectRef o) -> void {
        if (const auto* spot = o.getComponent<game::UseSpot>())
            if (std::find(spot->tools.begin(), spot->tools.end(), tool) != spot->tools.end())
                out.push_back(o);
        for (int i = 0; i < o.childCount(); ++i) self(self, o.child(i));
    };
    for (const sh::ObjectRef& root : engine.roots()) visit(visit, root);
    return out;
}

// The name of the spot of `tool` nearest to `p`; "" when the tool has none.
std::string spotNear(sh::Engine& engine, const std::string& tool, sh::Vec2 p) {
    std::string name;
    float best = 1e9f;
    for (const sh::ObjectRef& s : spotsOf(engine, tool)) {
        const sh::Vec3 at = s.position();
        if (const float d = std::hypot(at.x - p.x, at.y - p.y); d < best) {
            best = d;
            name = s.name();
        }
    }
    return name;
}

// A drag becomes taps: onto a place, a tap on the object and one on the place; along a path (a
// tool at work), a tap on the tool and then taps on the spots the path passes (each the spot
// nearest to a point), one a scrub, in turn, as many as whole scrub times fit in the drag and at
// least one a spot. A tool stays in hand after its taps, so a lone release has nothing to let go
// and the tool's next drag goes on where it is.
std::string tapsOnly(const std::string& text, sh::Engine& engine) {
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
        if (drag->object != toolInHand) out += "tap \"" + drag->object + "\"\n";
        const bool tool = !spotsOf(engine, drag->object).empty();
        toolInHand = tool ? drag->object : "";
        if (!tool || drag->path.size() < 3) {
            out += "tap " + placeText(drag->path.back()) + "\nwait 0.5s\n";
            continue;
        }
        std::vector<std::string> spots;
        for (const auto& p : drag->path) {
            EXPECT_EQ(p.kind, sh::script::Place::Kind::Point) << line.text;
            const std::string spot = spotNear(engine, drag->object, p.point);
            if (std::find(spots.begin(), spots.end(), spot) == spots.end()) spots.push_back(spot);
        }
        const int scrubFrames = int(game::TapCarry::kScrubSeconds * 60);
        const int taps = std::max(int(spots.size()), drag->frames / scrubFrames);
        for (int i = 0; i < taps; ++i)
            out += "tap \"" + spots[size_t(i) % spots.size()] + "\"\nwait " +
                   sh::shortestText(float(game::TapCarry::kScrubSeconds)) + "s\n";
    }
    return out;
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
        for (size_t j = i + 1; j < lines.size() && j <= i + 4; ++j)
            if (lines[j].text == "expect no log \"" + name + "\"" ||
                lines[j].text.starts_with("expect no sound \"pick*\""))
                return true;
        return false;
    };
    std::string out, inHand;
    bool skipPlace = false;  // the place of an item taken in vain
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        const auto* tap = std::get_if<sh::script::Tap>(&line.step);
        if (!tap) {
            out += line.text + "\n";
            continue;
        }
        std::string name = tap->at.object;
        if (std::exchange(skipPlace, false)) continue;
        if (inVain(i, name)) {
            skipPlace =
                i + 1 < lines.size() && std::holds_alternative<sh::script::Tap>(lines[i + 1].step);
            continue;
        }
        const sh::ObjectRef named = engine.find(name);
        if (tap->at.kind == sh::script::Place::Kind::Point) {
            name = spotNear(engine, inHand, tap->at.point);
            // An item taken to no spot goes back: the highlight offers the item itself for that.
            if (name.empty()) {
                name = inHand;
                inHand.clear();
            }
        } else if (!named.getComponent<game::UseSpot>()) {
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
    if (mode.input != Input::Drags) text = tapsOnly(text, engine);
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
