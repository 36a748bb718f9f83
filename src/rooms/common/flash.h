#pragma once
// The flash that opens and closes every task: the room's full-screen fadeScene sprite turns white
// or clear. A step sequence waits for it: co_await flashed(fadeScene, Flash::White, 0.2).
// Under calm motion the white is a soft, darker blue-grey instead, near the rooms' own
// brightness, reached over the same time, so nothing on the screen flashes.

#include "platform/engine/math.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/sequence.h"

namespace game {

inline constexpr double kFlashSeconds = 0.7;
inline constexpr sh::Color kCalmFade{0.58f, 0.62f, 0.74f, 1};

enum class Flash { White, Clear };

// Tweens fadeScene's sprite colour to white (1,1,1,1; kCalmFade under calm motion) or clear
// (0,0,0,0) over 0.7 s after `delay` seconds; the waiting sequence goes on in the tween's
// completion step.
sh::WaitFor flashed(sh::ObjectRef fadeScene, Flash to, double delay);

// Switches the overlay: fadeScene's box collider, which blocks every press on the room while on.
void setOverlayBlocking(sh::ObjectRef fadeScene, bool on);

}  // namespace game
