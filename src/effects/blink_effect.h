#pragma once
// Hides and shows its object's sprite-toolkit sprite for random waits of 0 to 1 s, for as long
// as the object stays active. Deactivating the object ends the blinking for good; the sprite keeps
// the colour of the phase it was in.

#include "platform/engine/component_type.h"
#include "platform/engine/sequence.h"

namespace sh {
class Sprite;
}

namespace game {

class BlinkEffect : public sh::ComponentOf<BlinkEffect> {
  public:
    static constexpr const char* kTypeName = "BlinkEffect";
    void start() override;

  private:
    sh::Sequence blink(sh::CompRef<sh::Sprite> sprite);
    // Draws the next wait, 0 to 1 s with both ends possible, and keeps it in `time`.
    double drawWait();

    float time = 0;
};

}  // namespace game
