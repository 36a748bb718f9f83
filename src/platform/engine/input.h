#pragma once
// The input state of the current frame, and the event API through which front ends (the window,
// the script player) feed it between frames.
//
// Screen points are in pixels of the game view, origin at its bottom-left corner, y up (as
// Camera uses). Fed events queue up and are turned into the frame's state in the Input phase.
// A frame takes events in order until one would undo a change it already holds (a release after
// a press, a second back key, a move after a press); that event and the rest wait for the next
// frame, so a quick tap is never lost inside one frame.
//
// The first finger down drives the primary pointer, as a mouse would. With multi-touch off only
// that finger is reported in touches(); other fingers are ignored until they lift.
//
// Keys are the few a child plays with: the arrows (or a pad's stick and cross), the act key
// (Space, Enter, a pad's first button) and any other key, which a switch may be.
//
// Front ends hand over their device's fingers as the device names them, and whether the window
// or tab has focus; the numbering and the pause are the same on every front end.

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/engine.h"

namespace sh {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

enum class Key { Left, Right, Up, Down, Act, Other };

// The primary pointer of one frame.
struct PointerState {
    Vec2 position;
    bool wentDown = false, held = false, wentUp = false;
};

struct Touch {
    int32_t fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

class Input : public EngineService {
  public:
    explicit Input(Engine& engine);

    // --- feeding, between frames ---------------------------------------------------------
    void pointerMoved(Vec2 screen);
    void pointerPressed(Vec2 screen);
    void pointerReleased(Vec2 screen);
    void touchBegan(int32_t finger, Vec2 screen);
    void touchMoved(int32_t finger, Vec2 screen);
    void touchEnded(int32_t finger, Vec2 screen);
    void touchCancelled(int32_t finger);
    void backPressed();
    void keyPressed(Key key);
    // The window lost focus: whatever is held is let go (touches as cancelled).
    void focusLost();

    // --- from a front end's device ---------------------------------------------------------
    // A finger as the device names it (SDL's finger id, a browser touch's identifier), numbered
    // from 0 by the lowest number not in use, as phones number fingers. A finger that is already
    // down, or one that never went down, is ignored, and so is every finger while paused.
    void deviceFingerDown(int64_t deviceFinger, Vec2 screen);
    void deviceFingerMoved(int64_t deviceFinger, Vec2 screen);
    void deviceFingerUp(int64_t deviceFinger, Vec2 screen);
    void deviceFingerCancelled(int64_t deviceFinger);
    // The window lost or regained focus (minimised, a hidden tab): losing it lets go of what is
    // held and pauses the sound; the front end steps no frames while paused().
    void setFocused(bool focused);
    bool paused() const { return paused_; }

    // --- the state of this frame ---------------------------------------------------------
    Vec2 pointerPosition() const { return standIn_ ? standIn_->position : pointer_; }
    bool pointerWentDown() const { return standIn_ ? standIn_->wentDown : wentDown_ && !claimed_; }
    bool pointerHeld() const { return standIn_ ? standIn_->held : held_ && !claimed_; }
    bool pointerWentUp() const { return standIn_ ? standIn_->wentUp : wentUp_ && !claimed_; }
    // The finger as the front end fed it this frame, whatever stands in for it.
    PointerState fingerPointer() const {
        return {pointer_, wentDown_ && !claimed_, held_ && !claimed_, wentUp_ && !claimed_};
    }
    // A layer between the front ends and the game (carrying by taps) stands in for the finger
    // for the rest of this frame: the pointer reads return `state` instead.
    void standInForPointer(PointerState state) { standIn_ = state; }
    bool keyWentDown(Key key) const { return (keys_ & bit(key)) != 0; }
    bool anyKeyWentDown() const { return keys_ != 0; }
    // An overlay above the game (a full-screen ad) took this press: the game reads no press,
    // hold or release of the pointer until it has been released.
    void claimPointer() { claimed_ = true; }
    // In the order the fingers went down; ended and cancelled touches stay for their frame.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* touch(int32_t finger) const;
    bool multiTouch() const { return multiTouch_; }
    void setMultiTouch(bool on) { multiTouch_ = on; }
    bool backWentDown() const { return back_; }
    // An overlay above the game (a full-screen ad) took this frame's back key: the game does not
    // see it, now or later.
    void claimBack() { back_ = false; }

  private:
    enum class Kind {
        Move,
        Press,
        Release,
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        Back,
        FocusLost,
        KeyDown
    };
    struct Event {
        Kind kind;
        int32_t finger = -1;
        Vec2 position;
        Key key = Key::Other;
    };
    static uint32_t bit(Key key) { return 1u << uint32_t(key); }

    void beginFrame();
    // Applies the event to this frame; false when it belongs to the next one.
    bool apply(const Event& e);
    bool pointerEvent(Kind kind, Vec2 position);
    bool touchEvent(const Event& e);
    Touch* findTouch(int32_t finger);
    bool pointerChangedThisFrame() const { return wentDown_ || wentUp_; }

    // The number a device's finger goes by; -1 when it is not down.
    int32_t fingerNumber(int64_t deviceFinger) const;

    Engine& engine_;
    std::deque<Event> queue_;
    Vec2 pointer_;
    bool wentDown_ = false, held_ = false, wentUp_ = false, back_ = false;
    bool claimed_ = false;
    std::optional<PointerState> standIn_;
    uint32_t keys_ = 0;  // the keys that went down this frame, one bit each
    bool multiTouch_ = true;
    std::vector<Touch> touches_;
    std::vector<int32_t> ignoredFingers_;
    int32_t primaryFinger_ = -1;  // -1: no finger drives the pointer
    std::unordered_map<int64_t, int32_t> deviceFingers_;
    bool paused_ = false;
};

}  // namespace sh
