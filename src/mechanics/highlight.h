#pragma once
// Keys and one switch. A big, high-contrast ring, pulsing gently, stands on one of the things
// that can be used now, in the hint's order: the items to carry, the waste, the tools and
// bowls, then the live buttons (task buttons, the next button, the settings corner); while
// something is carried by taps, its place and the item itself, or the spots its tool works
// (UseSpot). The arrow keys (or a pad) move it on or back; the act key (Space, Enter, a pad
// button) taps at what it shows, so carrying goes through TapCarry; Escape stays the back key.
// With the one-switch mode the ring steps on by itself every N seconds and any key acts. After
// every act it goes back to the first of the list, the next move a child would make.
//
// It shows from the first key (at once with the switch), speaks nothing, and logs
// "highlight: NAME" whenever it comes to a thing (plays wait for that line).

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace game {

class TapCarry;

class Highlight : public sh::EngineService {
  public:
    static constexpr double kPulseSeconds = 1.4;
    static constexpr float kPulse = 0.06f;   // the ring grows and shrinks by this much
    static constexpr float kMinSize = 1.2f;  // world units: even a small thing gets a big ring
    static constexpr float kMargin = 0.3f;
    // After an act, the list is read afresh once the carry has settled and this has passed.
    static constexpr double kAfterAct = 0.35;

    explicit Highlight(sh::Engine& engine);

    // What the ring shows; none while it is hidden or nothing can be used.
    sh::ObjectRef target() const;
    const std::vector<sh::ObjectRef>& targets() const { return targets_; }

  private:
    void run();
    std::vector<sh::ObjectRef> usableNow();
    void moveTo(size_t index);
    void act();
    void draw();

    sh::Engine& engine_;
    sh::Input& input_;
    TapCarry& carry_;
    bool shown_ = false;
    std::vector<sh::ObjectRef> targets_;
    size_t index_ = 0;
    sh::ObjectRef ring_;
    double steppedAt_ = 0;   // real time of the last step or act
    bool afterAct_ = false;  // an act is waiting for the list to settle
};

}  // namespace game
