#pragma once
// Game pads through SDL's game controller API, as the keys a child plays with: the cross and the
// left stick are the arrows, the first button (A) acts, the second (B) is the back key, and every
// other button is any key (a switch may be wired to one).

#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace sh {

class Input;

class PadInput {
  public:
    // The stick counts as pushed beyond this, and as let go again below kRelease.
    static constexpr int kPush = 20000, kRelease = 8000;

    PadInput();
    ~PadInput();
    PadInput(const PadInput&) = delete;
    PadInput& operator=(const PadInput&) = delete;

    // Whether SDL's game controller part could start (a machine without it plays on).
    bool ok() const { return ok_; }
    // Takes the pad events among SDL's; false for any other event.
    bool handle(const SDL_Event& e, Input& input);

  private:
    bool ok_ = false;
    std::vector<_SDL_GameController*> pads_;
    int stickX_ = 0, stickY_ = 0;  // -1, 0, 1: where the stick was last pushed
};

}  // namespace sh
