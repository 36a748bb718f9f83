#pragma once
// A friendly hand that shows a stuck child the next useful move. After `idleSeconds` of game time
// without a touch, it carries a see-through copy of an unplaced item to its place (the place shown
// as the item's shadow), or taps beside the tool or the button to use; then it goes and comes back
// after another quiet spell. A touch sends it away at once. It never moves, tints or touches the
// room's own objects and has no collider, so it can neither do the task nor take a press. It stays
// away while the flash, one of the `dialogs` (the exit dialog) or an ad is on screen. Each showing
// logs "hint: " and the object's name.
//
// Scene set-up (assets/scenes/shared/hint.json): `hand` (the pointing hand, fingertip at its
// origin), `ghost` and `shadow` (sprite renderers drawn above the room), all inactive.

#include <string>
#include <vector>

#include "mechanics/hint_target.h"
#include "platform/engine/component_type.h"

namespace game {

class HintHand : public sh::ComponentOf<HintHand> {
  public:
    static constexpr const char* kTypeName = "HintHand";
    template <class V>
    void fields(V& v) {
        v("idleSeconds", idleSeconds);
        v("hand", hand);
        v("ghost", ghost);
        v("shadow", shadow);
        v("flash", flash);
        v("dialogs", dialogs);
        v("ignore", ignore);
    }

    float idleSeconds = 6;
    sh::ObjectRef hand;
    sh::ObjectRef ghost;
    sh::ObjectRef shadow;
    sh::ObjectRef flash;                 // the room's flash sprite: no hint while it shows
    std::vector<sh::ObjectRef> dialogs;  // no hint while one of them is on screen
    std::vector<sh::ObjectRef> ignore;   // never hinted at, nor anything under them

    // Seconds the showing of each kind takes.
    static constexpr double kCarrySeconds = 2.6;
    static constexpr double kPointSeconds = 2.4;

    bool showing() const { return static_cast<bool>(target_.object); }
    const HintTarget& target() const { return target_; }

    void start() override;
    void update() override;

  private:
    bool childIsBusy() const;
    bool blocked() const;
    void show(const HintTarget& target);
    void hide();
    void animate(double t);

    double quiet_ = 0;  // game seconds without a touch or a blocker
    double shownFor_ = 0;
    HintTarget target_;
};

}  // namespace game
