#pragma once
// A step sequence waits for a tween:
//
//   co_await sh::tween::finished(sh::tween::moveTo(tray, in, 0.7).delay(0.3));
//
// The sequence goes on inside the tween's completion step, so a tween it makes next starts with
// the time the finished one left over, exactly as a tween made by a completion step would. The
// wait takes the tween's completion step for itself. A tween that was never made (its object
// missing, the fault logged) never finishes, and the sequence stays where it is.

#include "platform/engine/sequence.h"
#include "platform/tween/tween.h"

namespace sh::tween {

inline WaitFor finished(Tween tween) {
    return WaitFor{[tween](Wake wake) mutable { tween.onComplete(wake); }};
}

}  // namespace sh::tween
