/*
 * Drives the ring once per frame from the Input phase: run() refreshes the list of usable things,
 * turns keys or elapsed time into a step or a tap, and ends in draw(). The list comes from the
 * hint search, or from TapCarry and the use spots while something is carried. An act is sent as an
 * ordinary pointer press and release, after which the list is left alone until the carry settles.
 * The time of the last step or act, steppedAt_, serves both that wait and the one-switch timer.
 */
#include "mechanics/highlight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "access/play_modes.h"
#include "mechanics/hint_target.h"
#include "mechanics/tap_carry.h"
#include "mechanics/use_spot.h"
#include "platform/engine/camera.h"
#include "platform/engine/focus.h"
#include "platform/engine/sprite_renderer.h"

namespace game {

namespace {

// The spots that take `tool`, in scene order.
void spotsFor(sh::ObjectRef o, const std::string& tool, std::vector<sh::ObjectRef>& out) {
    // An inactive object hides its whole subtree from the search.
    if (!o.activeInHierarchy()) return;
    if (const auto* spot = o.getComponent<UseSpot>())
        if (std::find(spot->tools.begin(), spot->tools.end(), tool) != spot->tools.end())
            out.push_back(o);
    for (int i = 0; i < o.childCount(); ++i) spotsFor(o.child(i), tool, out);
}

// The drawn size of `o`, in world units.
sh::Vec2 sizeOf(sh::ObjectRef o) {
    const auto* sprite = o.getComponent<sh::SpriteRenderer>();
    // A thing without a sprite has size zero; draw() then falls back to kMinSize.
    if (!sprite) return {};
    const sh::Vec3 scale = o.lossyScale();
    return {sprite->size.x * std::abs(scale.x), sprite->size.y * std::abs(scale.y)};
}

}  // namespace

Highlight::Highlight(sh::Engine& engine)
    : engine_(engine), input_(engine.service<sh::Input>()), carry_(engine.service<TapCarry>()) {
    // After the Input phase has made this frame's keys (order -1000).
    engine.addHook(sh::Phase::Input, 0, [this] { run(); });
}

sh::ObjectRef Highlight::target() const {
    return shown_ && index_ < targets_.size() ? targets_[index_] : sh::ObjectRef{};
}

// The order matters, since index 0 is where the ring goes after an act: while carrying, the place
// comes before the item, so the next act taps the place.
std::vector<sh::ObjectRef> Highlight::usableNow() {
    if (const sh::ObjectRef carried = carry_.carried(); carried && carry_.holding()) {
        if (const sh::ObjectRef place = carry_.place()) return {place, carried};
        std::vector<sh::ObjectRef> spots;
        for (const sh::ObjectRef& root : engine_.roots()) spotsFor(root, carried.name(), spots);
        // A tool with no spot of its own works where it stands.
        return spots.empty() ? std::vector<sh::ObjectRef>{carried} : spots;
    }
    std::vector<sh::ObjectRef> list;
    for (const HintTarget& t : findHintTargets(engine_)) list.push_back(t.object);
    return list;
}

// Wraps any index into the list: with 5 targets, 4 + 1 gives 0. The timer restarts even when the
// list is empty, and index_ then keeps its old value, which target() checks against the size.
void Highlight::moveTo(size_t index) {
    steppedAt_ = engine_.clock().realTime;
    if (targets_.empty()) return;
    index_ = index % targets_.size();
    engine_.log().print("highlight: " + targets_[index_].name());
}

void Highlight::act() {
    const sh::ObjectRef t = target();
    const sh::Camera* camera = sh::Camera::main(engine_);
    steppedAt_ = engine_.clock().realTime;
    // With nothing to tap no settling wait begins, though the timer has already restarted.
    if (!t || !camera) return;
    const sh::Vec3 p = camera->worldToScreen(t.position());
    input_.pointerPressed({p.x, p.y});
    input_.pointerReleased({p.x, p.y});
    afterAct_ = true;
}

void Highlight::run() {
    const int32_t switchSeconds = playMode(engine_, PlayMode::SwitchSeconds);
    const bool key = input_.anyKeyWentDown();
    const double now = engine_.clock().realTime;
    // The first key only brings up the ring; it does not act. TapCarry is switched to key use
    // before the list is first read.
    if (!shown_) {
        if (!key && switchSeconds == 0) return;
        shown_ = true;
        carry_.useForKeys();
        targets_ = usableNow();
        moveTo(0);
        return draw();
    }
    if (afterAct_) {
        // The list is read afresh once the act has settled; an act key meanwhile still acts.
        if (carry_.moving() || now - steppedAt_ < kAfterAct) {
            // Arrow keys do nothing during this wait. Another act restarts it, as act() sets
            // steppedAt_ again.
            if (key && (switchSeconds > 0 || input_.keyWentDown(sh::Key::Act))) act();
            return draw();
        }
        afterAct_ = false;
        targets_ = usableNow();
        moveTo(0);
    } else {
        // Taken before the list is replaced, because target() looks into targets_. If the object
        // is still listed, the index follows it without a log line or a timer restart: when two
        // things ahead of index 2 vanish, it becomes 0.
        const sh::ObjectRef current = target();
        targets_ = usableNow();
        const auto at = std::find(targets_.begin(), targets_.end(), current);
        if (at == targets_.end() || !current)
            moveTo(0);
        else
            index_ = size_t(at - targets_.begin());
    }
    if (switchSeconds > 0) {
        if (key)
            act();
        else if (now - steppedAt_ >= switchSeconds - 1e-9)
            moveTo(index_ + 1);
    } else if (input_.keyWentDown(sh::Key::Act)) {
        act();
    } else if (!targets_.empty()) {
        // Stepping back adds size - 1 because index_ is unsigned: from 0 in a list of 5 it gives
        // 4.
        if (input_.keyWentDown(sh::Key::Right) || input_.keyWentDown(sh::Key::Down))
            moveTo(index_ + 1);
        else if (input_.keyWentDown(sh::Key::Left) || input_.keyWentDown(sh::Key::Up))
            moveTo(index_ + targets_.size() - 1);
    }
    draw();
}

void Highlight::draw() {
    if (!ring_) {
        ring_ = engine_.createObject("highlight");
        auto* sprite = ring_.addComponent<sh::SpriteRenderer>();
        sprite->sprite = "ui/highlight";
        sprite->sortingLayer = "ConsentButtons";
        sprite->sortingOrder = 150;
    }
    const sh::ObjectRef t = target();
    // Focus follows the ring, and is cleared when there is no target.
    engine_.service<sh::Focus>().object = t;
    ring_.setActive(bool(t));
    if (!t) return;
    // A 2 by 0.5 thing gets a ring of 2.3 by 1.5, which the pulse scales between 0.94 and 1.06.
    const sh::Vec2 size = sizeOf(t);
    const float pulse =
        1 +
        kPulse * float(std::sin(2 * std::numbers::pi * engine_.clock().realTime / kPulseSeconds));
    if (auto* sprite = ring_.getComponent<sh::SpriteRenderer>())
        sprite->size = {(std::max(size.x, kMinSize) + kMargin) * pulse,
                        (std::max(size.y, kMinSize) + kMargin) * pulse};
    const sh::Vec3 p = t.position();
    ring_.setPosition({p.x, p.y, 0});
}

}  // namespace game
