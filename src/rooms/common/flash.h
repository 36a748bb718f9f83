#pragma once
// The flash that opens and closes every task: the room's full-screen fadeScene sprite turns white
// or clear.

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"

namespace game {

inline constexpr double kFlashSeconds = 0.7;

enum class Flash { White, Clear };

// Tweens fadeScene's sprite colour to white (1,1,1,1) or clear (0,0,0,0) over 0.7 s after
// `delay` seconds; `then` runs at the end unless `owner` is gone by then.
void flash(sh::ObjectRef fadeScene, Flash to, double delay, const sh::Component& owner,
           std::function<void()> then);

// Switches the overlay: fadeScene's box collider, which blocks every press on the room while on.
void setOverlayBlocking(sh::ObjectRef fadeScene, bool on);

// Closes a task the way the rooms do: a white flash, then `swap` (the close-up out, the clean look
// in) with the overlay off, a clear flash, then `then`; each step unless `owner` is gone by then.
void closeWithFlashes(sh::ObjectRef fadeScene, const sh::Component& owner,
                      std::function<void()> swap, std::function<void()> then);

}  // namespace game
