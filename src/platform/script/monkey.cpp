/*
 * Drives the engine with random input, one queued step per frame. beforeFrame checks the reasons
 * to stop, then runs the next closure in steps_; when the queue is used up, plan draws a new
 * gesture or pause and fills it again. The draws are made while planning, so a gesture's points
 * are fixed before its press is sent. Objects are aimed at by projecting their positions through
 * the main camera. What happened gathers in report_, which summary turns into one line.
 */
#include "platform/script/monkey.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/box_collider.h"
#include "platform/engine/box_collider_2d.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"

namespace sh::script {

namespace {

// Lists parents before their children. An inactive object ends the walk for its whole subtree,
// since nothing below it can be active in the hierarchy.
void collect(ObjectRef o, std::vector<ObjectRef>& out) {
    if (!o.activeInHierarchy()) return;
    out.push_back(o);
    for (int i = 0; i < o.childCount(); ++i) collect(o.child(i), out);
}

bool hasCollider(ObjectRef o) {
    return o.getComponent<Collider>() || o.getComponent<Collider2D>();
}

Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

// until_ is an absolute real time, so the run's length counts from construction, not from the
// first frame.
Monkey::Monkey(Engine& engine, double seconds, uint64_t seed, std::string startScene)
    : engine_(engine),
      until_(engine.clock().realTime + seconds),
      random_(seed),
      startScene_(std::move(startScene)) {}

bool Monkey::beforeFrame() {
    Log& log = engine_.log();
    // Tested before the time limit, so an error logged by the very last frame still reaches the
    // report.
    if (log.errorCount() > 0) {
        if (report_.error.empty()) {
            report_.errorAt = engine_.clock().realTime;
            for (auto it = log.lines().rbegin(); it != log.lines().rend(); ++it)
                if (it->level == LogLevel::Error) report_.error = it->text;  // the earliest kept
        }
        return false;
    }
    if (engine_.clock().realTime + kTimeEpsilon >= until_) return false;
    if (engine_.quitRequested()) {
        ++report_.restarts;
        engine_.cancelQuit();
        engine_.loadScene(startScene_);
    }
    noteScene();
    // Refilled only when every step has run. Each branch of plan queues at least one step, so the
    // index below is valid.
    if (next_ >= steps_.size()) {
        steps_.clear();
        next_ = 0;
        plan();
    }
    steps_[next_++]();
    return true;
}

void Monkey::noteScene() {
    const std::string& s = engine_.activeSceneName();
    if (std::find(report_.scenes.begin(), report_.scenes.end(), s) == report_.scenes.end())
        report_.scenes.push_back(s);
}

void Monkey::plan() {
    // One draw picks the action: below 0.35 a tap, up to 0.75 a drag, up to 0.765 a back press,
    // and the rest a pause of empty steps. A draw of 0.5 gives a drag.
    const float r = random_.value();
    if (r < 0.35f) {
        planTap();
    } else if (r < 0.75f) {
        planDrag();
    } else if (r < 0.765f) {
        ++report_.backs;
        steps_.push_back([this] { engine_.service<Input>().backPressed(); });
    } else {
        const int frames = random_.range(1, 90);
        for (int i = 0; i < frames; ++i) steps_.push_back([] {});
    }
}

void Monkey::planTap() {
    ++report_.taps;
    // Drawn first as the fallback: screenOf writes to it only when it succeeds, so a failed aim
    // still leaves a point to tap.
    Vec2 at = randomPoint();
    if (random_.value() < 0.6f)
        if (const ObjectRef o = randomObject(true)) screenOf(o, at);
    steps_.push_back([this, at] { engine_.service<Input>().pointerPressed(at); });
    steps_.push_back([this, at] { engine_.service<Input>().pointerReleased(at); });
}

void Monkey::planDrag() {
    ++report_.drags;
    Vec2 from = randomPoint();
    ObjectRef held;
    if (random_.value() < 0.8f)
        if ((held = randomObject(true))) screenOf(held, from);
    Vec2 to = randomPoint();
    const float r = random_.value();
    // For a held "cup" this looks up "cup_a". When that object exists, draws below 0.5 aim at it,
    // draws from 0.5 to 0.8 at a random object, and the others keep the random point. Without it,
    // every draw below 0.8 aims at a random object.
    const ObjectRef place = held ? engine_.find(held.name() + "_a") : ObjectRef{};
    if (place && r < 0.5f)
        screenOf(place, to);
    else if (r < 0.8f)
        if (const ObjectRef o = randomObject(false)) screenOf(o, to);
    const int frames = random_.range(2, 60);
    steps_.push_back([this, from] { engine_.service<Input>().pointerPressed(from); });
    // Counting from 1 to frames makes the last move land on `to`: 4 frames give 0.25, 0.5, 0.75
    // and 1. Press and release add a step each.
    for (int i = 1; i <= frames; ++i) {
        const Vec2 p = lerp(from, to, float(i) / float(frames));
        steps_.push_back([this, p] { engine_.service<Input>().pointerMoved(p); });
    }
    steps_.push_back([this, to] { engine_.service<Input>().pointerReleased(to); });
}

Vec2 Monkey::randomPoint() {
    return {random_.value() * float(engine_.screenWidth()),
            random_.value() * float(engine_.screenHeight())};
}

ObjectRef Monkey::randomObject(bool withCollider) {
    std::vector<ObjectRef> all;
    for (const ObjectRef& r : engine_.roots()) collect(r, all);
    std::vector<ObjectRef> shown;
    Vec2 p;
    for (const ObjectRef& o : all)
        if ((!withCollider || hasCollider(o)) && screenOf(o, p)) shown.push_back(o);
    // Returns before drawing, as the range below would otherwise run from 0 to -1.
    if (shown.empty()) return {};
    return shown[size_t(random_.range(0, int32_t(shown.size()) - 1))];
}

// Leaves `out` untouched on failure, which planTap and planDrag rely on. The far edges are
// outside: on a screen 800 wide, x = 799.5 passes and 800 does not.
bool Monkey::screenOf(ObjectRef o, Vec2& out) const {
    const Camera* camera = Camera::main(engine_);
    if (!camera || !o) return false;
    const Vec3 s = camera->worldToScreen(o.position());
    if (s.x < 0 || s.y < 0 || s.x >= float(engine_.screenWidth()) ||
        s.y >= float(engine_.screenHeight()))
        return false;
    out = {s.x, s.y};
    return true;
}

std::string Monkey::summary() const {
    std::string scenes;
    for (const auto& s : report_.scenes) scenes += (scenes.empty() ? "" : ", ") + s;
    // Holds only the counts, whose length is bounded; the scene names can be of any length and are
    // appended as strings.
    char head[200];
    std::snprintf(head, sizeof head,
                  "monkey: %llu taps, %llu drags, %llu back presses, %llu restarts; scenes ",
                  static_cast<unsigned long long>(report_.taps),
                  static_cast<unsigned long long>(report_.drags),
                  static_cast<unsigned long long>(report_.backs),
                  static_cast<unsigned long long>(report_.restarts));
    std::string line = head + scenes;
    if (report_.error.empty()) return line + ": no errors";
    char at[64];
    std::snprintf(at, sizeof at, ": error at %.2f s: ", report_.errorAt);
    return line + at + report_.error;
}

}  // namespace sh::script
