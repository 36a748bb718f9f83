#pragma once
// Carrying by taps, for a child who cannot hold a finger down along a drag. A tap on a draggable
// object gives its drag component the press, as a drag would (it lifts, its place's shadow
// shows), and then stands in for the finger: the object stays held, still, once the finger is
// up. The next tap carries it there in a short glide the drag component sees as a drag:
//   - a tap on or near an item's place (its silhouette, the dustbin) sets it in its place;
//     anywhere else the item goes back where it rested;
//   - a tool (a draggable without a place) glides there and scrubs a moment round the tap, so
//     each tap on a dirty spot works it (a tap on the tool, which may cover the spot, too); it
//     stays in hand until its job is done.
// A press that moves is a drag and passes through untouched, so held drags work side by side.
// It acts while carrying by taps is on, or once the highlight has been used (its act is a tap).

#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace game {

class TapCarry : public sh::EngineService {
  public:
    // A press that moves farther than this (pixels of the game view) is a drag.
    static constexpr float kDragSlop = 24;
    // A tap this close to an item's place (world units, each axis) takes it into its place.
    static constexpr float kNearPlace = 1.0f;
    static constexpr double kGlideSeconds = 0.25;
    static constexpr double kScrubSeconds = 2.5;
    static constexpr float kScrubRadius = 30;  // pixels
    // After the glide an item waits this long for its place (a bin's trigger) before going back.
    static constexpr double kSettleSeconds = 0.2;

    explicit TapCarry(sh::Engine& engine);

    // What a tap holds now; none between carries.
    sh::ObjectRef carried() const { return carried_; }
    // The carried item's place; none for a tool or between carries.
    sh::ObjectRef place() const { return place_; }
    // Whether the carried thing rests in hand, waiting for the next tap.
    bool holding() const { return state_ == State::Held; }
    // Whether it is gliding, scrubbing or settling (a tap now retargets a tool, or is lost).
    bool moving() const {
        return state_ == State::Glide || state_ == State::Scrub || state_ == State::Settle;
    }
    // Lets the highlight's taps carry with the mode off.
    void useForKeys() { forKeys_ = true; }

  private:
    enum class State { Idle, Pressing, Dragging, Held, Glide, Scrub, Settle, Swallow };

    void run();
    bool active();
    sh::ObjectRef pickAt(sh::Vec2 screen) const;
    sh::Vec2 screenOf(sh::ObjectRef o) const;
    // The carried object's job is done (placed, taken over) or it is gone.
    bool done() const;
    // The stand-in pointer stays down where it is.
    void hold();
    // The stand-in pointer lets go: an item not placed goes back, a tool goes home.
    void letGo(const sh::PointerState& finger);
    void carryTo(sh::Vec2 tap);

    sh::Engine& engine_;
    sh::Input& input_;
    State state_ = State::Idle;
    sh::ObjectRef carried_;
    sh::ObjectRef place_;  // the carried item's place; none for a tool
    sh::Vec2 pressedAt_;
    sh::Vec2 pointer_;  // where the stand-in pointer is
    sh::Vec2 grab_;     // pointer minus the object's screen point, taken when it was picked up
    sh::Vec2 from_, to_;
    double since_ = 0;  // real time the glide, scrub or settle began
    bool forKeys_ = false;
};

}  // namespace game
