#pragma once
// Game pads through the browser's Gamepad API, read once a frame, as the keys a child plays
// with: on a pad of the standard layout the cross and the left stick are the arrows, the first
// button acts, the second is the back key, every other button is any key.

#include <array>
#include <vector>

namespace sh {

class Input;

class PagePads {
  public:
    // Presses whatever went down since the last call.
    void poll(Input& input);

  private:
    struct Pad {
        std::array<bool, 64> buttons{};
        int stickX = 0, stickY = 0;
    };
    std::vector<Pad> pads_;
};

}  // namespace sh
