/*
 * Runs a small state machine once per frame that replaces the finger's pointer with a simulated
 * one while something is carried. A tap goes from Idle through Pressing to Held; the next tap
 * starts a Glide, which ends in Settle for an item with a place or Scrub for a tool. In Idle,
 * Pressing and Dragging nothing is substituted, so the real finger reaches the game. From Held on,
 * each frame must call hold() or letGo() so that the drag component sees one unbroken press.
 */
#include "mechanics/tap_carry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "access/play_modes.h"
#include "mechanics/hint_target.h"
#include "platform/engine/camera.h"
#include "platform/engine/physics.h"

namespace game {

namespace {

// Four small circles in one scrub.
constexpr double kScrubTurns = 4;

float distance(sh::Vec2 a, sh::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

TapCarry::TapCarry(sh::Engine& engine) : engine_(engine), input_(engine.service<sh::Input>()) {
    // Before the pointer calls (order 0), which then read what stands in for the finger.
    engine.addHook(sh::Phase::Pointer, -1, [this] { run(); });
}

// Once useForKeys() has been called this stays true, whatever the play modes say.
bool TapCarry::active() {
    return forKeys_ || playModeOn(engine_, PlayMode::Taps) ||
           playModeOn(engine_, PlayMode::SwitchSeconds);
}

sh::ObjectRef TapCarry::pickAt(sh::Vec2 p) const {
    const sh::Camera* camera = sh::Camera::main(engine_);
    if (!camera) return {};
    return engine_.service<sh::Physics>().pick(camera->screenPointToRay({p.x, p.y, 0}));
}

sh::Vec2 TapCarry::screenOf(sh::ObjectRef o) const {
    const sh::Camera* camera = sh::Camera::main(engine_);
    // Falling back to pointer_ makes grab_ zero when there is no camera.
    if (!camera || !o) return pointer_;
    const sh::Vec3 s = camera->worldToScreen(o.position());
    return {s.x, s.y};
}

bool TapCarry::done() const {
    return !carried_ || !carried_.activeInHierarchy() || !draggable(carried_);
}

void TapCarry::hold() {
    input_.standInForPointer({.position = pointer_, .held = true});
}

void TapCarry::letGo(const sh::PointerState& finger) {
    input_.standInForPointer({.position = pointer_, .wentUp = true});
    carried_ = {};
    place_ = {};
    // If the finger is still down, Swallow hides the rest of its press, which would otherwise
    // reach the game as a new one.
    state_ = finger.held && !finger.wentUp ? State::Swallow : State::Idle;
}

void TapCarry::carryTo(sh::Vec2 tap) {
    sh::Vec2 target = tap;
    if (place_) {
        const sh::Camera* camera = sh::Camera::main(engine_);
        // With a place at (3, 2), a tap at (3.8, 1.4) snaps to it; one at (4.2, 2) does so only in
        // Gentle mode, where the reach is 1.5.
        const float near = kNearPlace * (playModeOn(engine_, PlayMode::Gentle) ? 1.5f : 1.0f);
        if (camera) {
            const sh::Vec3 at = camera->screenToWorld({tap.x, tap.y, 0});
            const sh::Vec3 home = place_.position();
            if (std::abs(at.x - home.x) < near && std::abs(at.y - home.y) < near)
                target = screenOf(place_);
        }
    }
    from_ = pointer_;
    // Keeping the grab offset brings the object's own point to the target: if it was picked up 10
    // pixels right of that point, a target x of 200 sends the pointer to 210.
    to_ = {target.x + grab_.x, target.y + grab_.y};
    since_ = engine_.clock().realTime;
    state_ = State::Glide;
}

void TapCarry::run() {
    const sh::PointerState finger = input_.fingerPointer();
    if (!active()) {
        // Switching off in mid-carry must release the simulated press; a real drag is left to the
        // finger.
        if (state_ != State::Idle && state_ != State::Dragging && carried_) letGo(finger);
        state_ = State::Idle;
        return;
    }
    const double elapsed = engine_.clock().realTime - since_;
    switch (state_) {
        case State::Idle: {
            if (!finger.wentDown) return;
            const sh::ObjectRef hit = pickAt(finger.position);
            if (!hit || !draggable(hit)) return;
            carried_ = hit;
            place_ = carryPlace(engine_, hit);
            pressedAt_ = finger.position;
            state_ = State::Pressing;
            return;
        }
        case State::Pressing:
            if (done()) {
                state_ = State::Idle;
            } else if (finger.held && distance(finger.position, pressedAt_) > kDragSlop) {
                state_ = State::Dragging;
            } else if (finger.wentUp || !finger.held) {
                pointer_ = finger.position;
                grab_ = {pointer_.x - screenOf(carried_).x, pointer_.y - screenOf(carried_).y};
                state_ = State::Held;
                // Standing in from the very frame of the release hides it from the drag component,
                // which goes on seeing a held pointer.
                hold();
            }
            return;
        case State::Dragging:
            if (finger.wentUp || !finger.held) {
                carried_ = {};
                state_ = State::Idle;
            }
            return;
        case State::Held:
            if (done()) return letGo(finger);
            if (finger.wentDown) {
                // On the item itself it goes back; a tool works wherever it is tapped.
                if (place_ && pickAt(finger.position) == carried_) return letGo(finger);
                carryTo(finger.position);
            }
            return hold();
        case State::Glide: {
            if (done()) return letGo(finger);
            // Capped at 1 so a long frame cannot overshoot: 0.1 s into a 0.25 s glide, t is 0.4.
            const float t = float(std::min(elapsed / kGlideSeconds, 1.0));
            pointer_ = {from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t};
            if (t >= 1) {
                state_ = place_ ? State::Settle : State::Scrub;
                // Restarts the clock, since the next state measures its own time from since_.
                since_ = engine_.clock().realTime;
            }
            return hold();
        }
        case State::Scrub: {
            if (done()) return letGo(finger);
            if (finger.wentDown) {
                carryTo(finger.position);
                return hold();
            }
            if (elapsed >= kScrubSeconds) {
                pointer_ = to_;
                state_ = State::Held;
                return hold();
            }
            // The angle starts at 0, where both offsets are 0, so the circle begins at to_ without
            // a jump. After 0.3125 s it reaches pi and the pointer is 60 pixels left of to_.
            const double a = elapsed / kScrubSeconds * kScrubTurns * 2 * std::numbers::pi;
            pointer_ = {to_.x + kScrubRadius * float(std::cos(a) - 1),
                        to_.y + kScrubRadius * float(std::sin(a))};
            return hold();
        }
        case State::Settle:
            // If the place takes the item, done() ends the wait early; otherwise the release comes
            // at the time limit.
            if (done() || elapsed >= kSettleSeconds) return letGo(finger);
            return hold();
        case State::Swallow:
            // Passes on the position without a press, and still does so in the frame of the
            // release, before Idle takes new taps.
            input_.standInForPointer({.position = finger.position});
            if (finger.wentUp || !finger.held) state_ = State::Idle;
            return;
    }
}

}  // namespace game
