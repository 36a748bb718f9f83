/*
 * Turns script lines into engine input, one frame at a time. beforeFrame hands the current line to
 * the play overload for its type, and the returned Go tells it to run on to the next line, to give
 * up the frame and come back, or to give up the frame and then advance. Lines that span frames
 * share frame_, started_ and path_, which start afresh for each line, while logFrom_ and
 * soundFrom_ last the whole run. Conditions go through unmet, where an empty string means that the
 * condition holds. Once a failure is recorded, beforeFrame plays nothing more.
 */
#include "platform/script/player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/audio_system.h"
#include "platform/engine/camera.h"
#include "platform/engine/focus.h"
#include "platform/engine/input.h"
#include "platform/engine/short_text.h"

namespace sh::script {

namespace {

float length(Vec2 a, Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The point at `t` (0..1) of the way along the polyline, by length.
Vec2 along(const std::vector<Vec2>& points, float t) {
    // Needs at least one point. For (0,0), (3,0), (3,4) the total is 7, so t = 0.5 leaves 3.5; the
    // first segment uses up 3, and the other 0.5 is 0.125 of the second, which gives (3, 0.5).
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += length(points[i - 1], points[i]);
    if (total <= 0) return points.back();
    float left = t * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const float seg = length(points[i - 1], points[i]);
        // A repeated point makes a segment of length 0, which would match at t = 0 and divide by
        // zero; such segments are passed over.
        if (left <= seg && seg > 0) {
            const float f = left / seg;
            return {points[i - 1].x + (points[i].x - points[i - 1].x) * f,
                    points[i - 1].y + (points[i].y - points[i - 1].y) * f};
        }
        left -= seg;
    }
    // Rounding can leave a tiny remainder after the last segment when t is 1, and the end point is
    // the answer then.
    return points.back();
}

// "pick*" names every sound whose name begins with "pick".
bool soundNamed(const std::string& clip, const std::string& name) {
    // A lone "*" leaves an empty prefix, so it matches every clip.
    if (name.ends_with('*'))
        return clip.starts_with(std::string_view(name).substr(0, name.size() - 1));
    return clip == name;
}

std::string quoted(const std::string& s) {
    return "'" + shortText(s) + "'";
}

}  // namespace

Player::Player(Engine& engine, Script script, PlayOptions options)
    : engine_(engine), script_(std::move(script)), options_(std::move(options)) {}

double Player::now() const {
    return engine_.clock().realTime;
}

void Player::fail(const std::string& why) {
    const Line& l = script_.lines[std::min(index_, script_.lines.size() - 1)];
    failure_ =
        script_.file + ":" + std::to_string(l.number) + ": " + shortText(l.text) + ": " + why;
}

void Player::stop(const std::string& why) {
    // The first failure is kept, so a frame budget that runs out later cannot hide it.
    if (failed()) return;
    // No line is being played any more, and an empty script has none to quote, so the message
    // names just the file.
    if (finished()) {
        failure_ = script_.file + ": " + why;
        return;
    }
    fail(why);
}

bool Player::beforeFrame() {
    // Lines that need no frame are played within one call: two expectations that hold and the tap
    // after them all run before the same engine step.
    while (!failed() && !finished()) {
        if (frame_ == 0) started_ = now();
        const Go go =
            std::visit([this](const auto& s) { return play(s); }, script_.lines[index_].step);
        // The overloads return Go::On after a failure, so this test has to come before go is used;
        // otherwise the loop would play on past the failed line.
        if (failed()) return false;
        if (go == Go::Frame) {
            ++frame_;
            return true;
        }
        // The step to the next line and the reset happen before the frame runs, so the next call
        // finds frame_ at 0 and takes a new start time.
        ++index_;
        frame_ = 0;
        path_.clear();
        if (go == Go::LastFrame) return true;
    }
    return false;
}

bool Player::screenPoint(const Place& p, Vec2& out) {
    if (p.kind == Place::Kind::Pointer) {
        out = engine_.service<Input>().pointerPosition();
        return true;
    }
    // A place that means the pointer has already returned, so it works in a scene without a
    // camera.
    const Camera* camera = Camera::main(engine_);
    if (!camera) {
        fail("there is no main camera to turn world points into screen points");
        return false;
    }
    // A written point has no depth and is taken at z = 0; an object's own position replaces it
    // below, z included.
    Vec3 world{p.point.x, p.point.y, 0};
    if (p.kind == Place::Kind::Object) {
        const ObjectRef o = engine_.find(p.object);
        if (!o) {
            fail("there is no object named " + quoted(p.object));
            return false;
        }
        world = o.position();
    }
    const Vec3 s = camera->worldToScreen(world);
    out = {s.x, s.y};
    return true;
}

Player::Go Player::play(const Press& s) {
    Vec2 p;
    if (!screenPoint(s.at, p)) return Go::On;
    engine_.service<Input>().pointerPressed(p);
    return Go::LastFrame;
}

Player::Go Player::play(const Move& s) {
    // The end point is worked out once, in the first frame, so a target that moves later is not
    // followed.
    if (frame_ == 0) {
        Vec2 to;
        if (!screenPoint(s.to, to)) return Go::On;
        path_ = {engine_.service<Input>().pointerPosition(), to};
    }
    // Counting from frame_ + 1 makes the first frame move already and the last one arrive: 4
    // frames give t = 0.25, 0.5, 0.75 and 1.
    engine_.service<Input>().pointerMoved(along(path_, float(frame_ + 1) / float(s.frames)));
    return frame_ + 1 >= s.frames ? Go::LastFrame : Go::Frame;
}

Player::Go Player::play(const Release&) {
    Input& input = engine_.service<Input>();
    input.pointerReleased(input.pointerPosition());
    return Go::LastFrame;
}

Player::Go Player::play(const Tap& s) {
    Input& input = engine_.service<Input>();
    // The press and the release go into separate frames, so the engine makes one step with the
    // pointer down.
    if (frame_ == 0) {
        Vec2 p;
        if (!screenPoint(s.at, p)) return Go::On;
        input.pointerPressed(p);
        return Go::Frame;
    }
    input.pointerReleased(input.pointerPosition());
    return Go::LastFrame;
}

// Press on the object's position, move along the path in `frames` frames, then release.
Player::Go Player::play(const Drag& s) {
    Input& input = engine_.service<Input>();
    if (frame_ == 0) {
        Vec2 start;
        if (!screenPoint({Place::Kind::Object, {}, s.object}, start)) return Go::On;
        // Every place is looked up before the press, so a missing object fails the line without
        // leaving the pointer down.
        path_ = {start};
        for (const Place& p : s.path) {
            Vec2 q;
            if (!screenPoint(p, q)) return Go::On;
            path_.push_back(q);
        }
        input.pointerPressed(start);
        return Go::Frame;
    }
    // Frame 0 pressed, and frames 1 to s.frames move. With 30 frames the whole drag takes 32
    // engine steps, or 31 with hold, which ends on the last move and leaves the pointer down for a
    // later release.
    if (frame_ <= s.frames) {
        input.pointerMoved(along(path_, float(frame_) / float(s.frames)));
        return frame_ == s.frames && s.hold ? Go::LastFrame : Go::Frame;
    }
    input.pointerReleased(path_.back());
    return Go::LastFrame;
}

Player::Go Player::play(const Back&) {
    engine_.service<Input>().backPressed();
    return Go::LastFrame;
}

Player::Go Player::play(const KeyPress& s) {
    Input& input = engine_.service<Input>();
    if (!s.repeat) {
        input.keyPressed(s.key);
        return Go::LastFrame;
    }
    // Tested before the key goes down, so nothing is pressed when the condition already holds.
    const std::string why = unmet(s.until, /*advanceLog=*/true);
    if (why.empty()) return Go::On;
    if (now() + kTimeEpsilon >= started_ + s.timeout) {
        char waited[32];
        std::snprintf(waited, sizeof waited, "%g", s.timeout);
        fail(std::string("still not so after ") + waited + " s of presses: " + why);
        return Go::On;
    }
    // Every second frame, as a hand presses a key again.
    if (frame_ % 2 == 0) input.keyPressed(s.key);
    return Go::Frame;
}

Player::Go Player::play(const WaitFrames& s) {
    // Without this, a wait of 0 frames would still take one, since the test below returns
    // LastFrame at best.
    if (s.frames == 0) return Go::On;
    return frame_ + 1 >= s.frames ? Go::LastFrame : Go::Frame;
}

Player::Go Player::play(const WaitSeconds& s) {
    // The tolerance keeps rounding in the summed clock from costing an extra frame. Go::On lets
    // the next line play in the very frame in which the time is up.
    return now() + kTimeEpsilon >= started_ + s.seconds ? Go::On : Go::Frame;
}

Player::Go Player::play(const WaitUntil& s) {
    // The condition is tested before the deadline, so one that comes true just as the time runs
    // out still passes.
    const std::string why = unmet(s.condition, /*advanceLog=*/true);
    if (why.empty()) return Go::On;
    if (now() + kTimeEpsilon >= started_ + s.timeout) {
        char waited[32];
        std::snprintf(waited, sizeof waited, "%g", s.timeout);
        fail(std::string("still not so after ") + waited + " s: " + why);
        return Go::On;
    }
    return Go::Frame;
}

Player::Go Player::play(const Expect& s) {
    // Reads the kept log from its beginning and moves no mark, so it can find a line that an
    // earlier wait has already used.
    const std::string why = unmet(s.condition, /*advanceLog=*/false);
    if (!why.empty()) fail(why);
    return Go::On;
}

Player::Go Player::play(const Screenshot& s) {
    const std::string why =
        options_.screenshot ? options_.screenshot(s.path) : "no drawing exists in this run";
    if (why.empty()) return Go::On;
    const std::string line = std::to_string(script_.lines[index_].number);
    if (options_.requireScreenshots)
        fail("no screenshot: " + why);
    else
        notes_.push_back(script_.file + ":" + line + ": screenshot skipped: " + why);
    return Go::On;
}

std::string Player::unmet(const Condition& c, bool advanceLog) {
    const auto& lines = engine_.log().lines();
    switch (c.kind) {
        case Condition::Kind::Log: {
            // logFrom_ counts lines of the whole run; the window may have forgotten some.
            const size_t dropped = engine_.log().dropped();
            // Turns the run-wide mark into an index in the window: logFrom_ = 120 with 100 dropped
            // starts at 20. A mark of 50 is raised to 100 first and starts at 0, as the unsigned
            // subtraction would wrap otherwise.
            const size_t from = advanceLog ? std::max(logFrom_, dropped) - dropped : 0;
            for (size_t i = from; i < lines.size(); ++i) {
                // The whole line has to be equal; part of it is not enough.
                if (lines[i].text != c.text) continue;
                // Two waits for the same text therefore need two such lines, and waits have to
                // name lines in the order they were logged, because everything before the match is
                // passed over too.
                if (advanceLog) logFrom_ = dropped + i + 1;
                return "";
            }
            return "the log has no line " + quoted(c.text) +
                   (advanceLog && logFrom_ > 0 ? " after the one the last wait found" : "");
        }
        case Condition::Kind::NoLog:
            return engine_.log().contains(c.text) ? "the log has the line " + quoted(c.text) : "";
        case Condition::Kind::Scene:
            return engine_.activeSceneName() == c.text
                       ? ""
                       : "the active scene is " + quoted(engine_.activeSceneName());
        case Condition::Kind::Active:
        case Condition::Kind::Inactive: {
            const ObjectRef o = engine_.find(c.text);
            // A missing object meets neither condition, so "inactive" cannot pass on a misspelt
            // name.
            if (!o) return "there is no object named " + quoted(c.text);
            const bool want = c.kind == Condition::Kind::Active;
            if (o.activeInHierarchy() == want) return "";
            return quoted(c.text) + (want ? " is inactive" : " is active");
        }
        case Condition::Kind::Highlight: {
            const ObjectRef on = engine_.service<Focus>().object;
            if (on && on.name() == c.text) return "";
            return on ? "the highlight is on " + quoted(on.name()) : "nothing is highlighted";
        }
        case Condition::Kind::Key: {
            if (!engine_.prefs().has(c.text)) return "the settings have no key " + quoted(c.text);
            const int32_t v = engine_.prefs().get(c.text);
            return v == c.value ? "" : quoted(c.text) + " is " + std::to_string(v);
        }
        case Condition::Kind::NoKey:
            return engine_.prefs().has(c.text) ? "the settings have " + quoted(c.text) + " = " +
                                                     std::to_string(engine_.prefs().get(c.text))
                                               : "";
        case Condition::Kind::Sound:
        case Condition::Kind::NoSound:
            return unmetSound(c);
    }
    return "";
}

// Both kinds read the sounds begun since the last sound the script found; `sound` moves that
// mark past the one it finds, whether it waits or expects.
std::string Player::unmetSound(const Condition& c) {
    const AudioSystem& audio = engine_.service<AudioSystem>();
    const auto& starts = audio.starts();
    const size_t first = audio.firstStartNumber();
    // n counts sound starts over the whole run, and starts[0] is number `first`. With first = 40
    // and a mark of 45, reading begins at starts[5]; a mark below 40 is raised to 40 so that n -
    // first cannot wrap.
    const size_t from = std::max(soundFrom_, first);
    const std::string since = soundFrom_ > 0 ? " since the last sound found" : "";
    bool unheard = false;
    for (size_t n = from; n < first + starts.size(); ++n) {
        const SoundStart& s = starts[n - first];
        if (!c.text.empty() && !soundNamed(s.clip, c.text) && !soundNamed(s.asset, c.text))
            continue;
        // A silent start satisfies no "sound" and breaks no "no sound"; it is remembered just for
        // the message.
        if (!s.heard) {
            unheard = true;
            continue;
        }
        // The mark stays where it is, so a later condition reads the same starts again.
        if (c.kind == Condition::Kind::NoSound) return quoted(s.clip) + " was heard" + since;
        soundFrom_ = n + 1;
        return "";
    }
    if (c.kind == Condition::Kind::NoSound) return "";
    return "no sound " + quoted(c.text) + " was heard" + since +
           (unheard ? " (it began, but silent)" : "");
}

}  // namespace sh::script
