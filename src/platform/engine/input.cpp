/*
 * Collects input events in a queue between frames and turns them into one frame's pointer, touch,
 * key and back state. The feeding methods merely append; beginFrame, hooked into the Input phase,
 * clears what lasted a single frame and applies events from the front of the queue until one
 * returns false. That event stays at the front and is tried again next frame, so order is kept
 * across all kinds of event. The device methods sit in front of this: they map device finger ids
 * to small numbers and drop fingers while paused. The primary finger's touches also pass through
 * pointerEvent, so pointer and touch state change together.
 */
#include "platform/engine/input.h"

#include <algorithm>

#include "platform/engine/audio_system.h"

namespace sh {

namespace {
bool isOver(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Cancelled;
}
}  // namespace

Input::Input(Engine& engine) : engine_(engine) {
    // Before every other Input hook, so that they read this frame's state.
    engine.addHook(Phase::Input, -1000, [this] { beginFrame(); });
}

void Input::pointerMoved(Vec2 p) {
    queue_.push_back({Kind::Move, -1, p});
}
void Input::pointerPressed(Vec2 p) {
    queue_.push_back({Kind::Press, -1, p});
}
void Input::pointerReleased(Vec2 p) {
    queue_.push_back({Kind::Release, -1, p});
}
void Input::touchBegan(int32_t f, Vec2 p) {
    queue_.push_back({Kind::TouchBegan, f, p});
}
void Input::touchMoved(int32_t f, Vec2 p) {
    queue_.push_back({Kind::TouchMoved, f, p});
}
void Input::touchEnded(int32_t f, Vec2 p) {
    queue_.push_back({Kind::TouchEnded, f, p});
}
void Input::touchCancelled(int32_t f) {
    queue_.push_back({Kind::TouchCancelled, f, {}});
}
void Input::backPressed() {
    queue_.push_back({Kind::Back});
}
void Input::keyPressed(Key key) {
    queue_.push_back({.kind = Kind::KeyDown, .key = key});
}
void Input::focusLost() {
    queue_.push_back({Kind::FocusLost});
}

int32_t Input::fingerNumber(int64_t deviceFinger) const {
    const auto it = deviceFingers_.find(deviceFinger);
    return it == deviceFingers_.end() ? -1 : it->second;
}

// Gives the lowest free number: with 0 and 2 in use, the next finger gets 1.
void Input::deviceFingerDown(int64_t deviceFinger, Vec2 p) {
    if (paused_ || deviceFingers_.contains(deviceFinger)) return;
    int32_t number = 0;
    while (std::any_of(deviceFingers_.begin(), deviceFingers_.end(),
                       [&](const auto& f) { return f.second == number; }))
        ++number;
    deviceFingers_[deviceFinger] = number;
    touchBegan(number, p);
}

void Input::deviceFingerMoved(int64_t deviceFinger, Vec2 p) {
    if (const int32_t f = fingerNumber(deviceFinger); f >= 0 && !paused_) touchMoved(f, p);
}

// The number is free again at once, even though the end is still queued. A new finger may reuse it
// before the next frame; touchEvent then holds its beginning back until the ended touch has been
// removed.
void Input::deviceFingerUp(int64_t deviceFinger, Vec2 p) {
    if (const int32_t f = fingerNumber(deviceFinger); f >= 0 && !paused_) {
        touchEnded(f, p);
        deviceFingers_.erase(deviceFinger);
    }
}

void Input::deviceFingerCancelled(int64_t deviceFinger) {
    if (const int32_t f = fingerNumber(deviceFinger); f >= 0 && !paused_) {
        touchCancelled(f);
        deviceFingers_.erase(deviceFinger);
    }
}

// paused_ is the opposite of focused, so the two being different means nothing has changed and
// repeated calls do nothing. On losing focus the finger map is emptied, so a finger still down
// when focus returns is ignored until it goes down anew.
void Input::setFocused(bool focused) {
    if (focused != paused_) return;
    paused_ = !focused;
    if (paused_) {
        focusLost();
        deviceFingers_.clear();
    }
    engine_.service<AudioSystem>().setPaused(paused_);
}

const Touch* Input::touch(int32_t finger) const {
    for (const Touch& t : touches_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

Touch* Input::findTouch(int32_t finger) {
    return const_cast<Touch*>(static_cast<const Input*>(this)->touch(finger));
}

// A claim is dropped here once the pointer is no longer held, not at the moment of release. The
// frame that carries the release therefore still hides it from the game, and the following frame
// starts unclaimed.
void Input::beginFrame() {
    if (!held_) claimed_ = false;
    wentDown_ = wentUp_ = back_ = false;
    standIn_.reset();
    keys_ = 0;
    // Finished touches go before new events are applied, which gives them exactly one frame in the
    // list and lets a reused finger number start a new touch. The rest count as stationary unless
    // an event of this frame moves or ends them.
    std::erase_if(touches_, [](const Touch& t) { return isOver(t.phase); });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
    while (!queue_.empty() && apply(queue_.front())) queue_.pop_front();
}

// Returning true consumes the event, including one that is ignored; returning false stops the
// whole queue for this frame.
bool Input::apply(const Event& e) {
    switch (e.kind) {
        case Kind::Move:
        case Kind::Press:
        case Kind::Release:
            return pointerEvent(e.kind, e.position);
        case Kind::Back:
            if (back_) return false;
            back_ = true;
            return true;
        case Kind::KeyDown:
            // The same key twice is two frames' presses; other keys share the frame.
            if (keyWentDown(e.key)) return false;
            keys_ |= bit(e.key);
            return true;
        case Kind::FocusLost: {
            const bool began = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
                return t.phase == TouchPhase::Began;
            });
            // A press or touch that began this frame must be seen before it is let go, so the loss
            // of focus waits one frame.
            if (wentDown_ || began) return false;
            if (held_) {
                held_ = false;
                wentUp_ = true;
            }
            for (Touch& t : touches_)
                if (!isOver(t.phase)) t.phase = TouchPhase::Cancelled;
            ignoredFingers_.clear();
            primaryFinger_ = -1;
            return true;
        }
        default:
            return touchEvent(e);
    }
}

// Once the pointer went down or up this frame, everything further waits, moves included, so
// pointer_ stays where the press or release happened. Moves ahead of a press are merged: move,
// move, press all fit in one frame and the press position wins.
bool Input::pointerEvent(Kind kind, Vec2 position) {
    if (pointerChangedThisFrame()) return false;
    switch (kind) {
        case Kind::Move:
            break;
        case Kind::Press:
            // A press without a release in between: the lost release comes first.
            if (held_) {
                // This frame reports the release at the old position, and false keeps the press
                // queued. Next frame held_ is false and the press is taken normally.
                held_ = false;
                wentUp_ = true;
                return false;
            }
            held_ = wentDown_ = true;
            break;
        case Kind::Release:
            // A release with nothing held updates the position but reports no wentUp.
            if (!held_) break;
            held_ = false;
            wentUp_ = true;
            break;
        default:
            break;
    }
    pointer_ = position;
    return true;
}

bool Input::touchEvent(const Event& e) {
    // Fingers that went down as extras with multi-touch off stay ignored until their own end or
    // cancel, even if the primary finger lifts or multi-touch is turned on meanwhile.
    if (std::find(ignoredFingers_.begin(), ignoredFingers_.end(), e.finger) !=
        ignoredFingers_.end()) {
        if (e.kind == Kind::TouchEnded || e.kind == Kind::TouchCancelled)
            std::erase(ignoredFingers_, e.finger);
        return true;
    }
    Touch* t = findTouch(e.finger);
    const bool primary = e.finger == primaryFinger_;
    if (e.kind == Kind::TouchBegan) {
        if (t) {
            // The same finger again before its end: end the old touch, begin anew next frame.
            if (t->phase == TouchPhase::Began || isOver(t->phase)) return false;
            if (primary && !pointerEvent(Kind::Release, t->position)) return false;
            // Cleared so that the waiting beginning can become the primary finger again next
            // frame.
            if (primary) primaryFinger_ = -1;
            t->phase = TouchPhase::Ended;
            return false;
        }
        // With no primary finger, the next one to go down takes the role, even if other fingers
        // are still on the screen; those already down are never promoted. If the press has to
        // wait, nothing is recorded yet, so the retry starts clean.
        if (primaryFinger_ < 0) {
            if (!pointerEvent(Kind::Press, e.position)) return false;
            primaryFinger_ = e.finger;
        } else if (!multiTouch_) {
            ignoredFingers_.push_back(e.finger);
            return true;
        }
        touches_.push_back({e.finger, e.position, TouchPhase::Began});
        return true;
    }
    if (!t || isOver(t->phase)) return !t;  // unknown fingers are ignored; ended ones wait
    // Began must last a whole frame. A tap queued as down and up in one go shows Began in the
    // first frame and Ended in the second.
    if (t->phase == TouchPhase::Began) return false;
    if (primary) {
        const Kind k = e.kind == Kind::TouchMoved ? Kind::Move : Kind::Release;
        // A cancel event carries no position, so the pointer is released where the touch was last
        // known to be. If the pointer cannot change now, the touch is left untouched too and the
        // event is retried.
        if (!pointerEvent(k, e.kind == Kind::TouchCancelled ? t->position : e.position))
            return false;
        if (k == Kind::Release) primaryFinger_ = -1;
    }
    switch (e.kind) {
        case Kind::TouchMoved:
            t->position = e.position;
            t->phase = TouchPhase::Moved;
            break;
        case Kind::TouchEnded:
            t->position = e.position;
            t->phase = TouchPhase::Ended;
            break;
        default:
            t->phase = TouchPhase::Cancelled;
            break;
    }
    return true;
}

}  // namespace sh
