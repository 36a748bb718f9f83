#pragma once
// How much a tool's stroke does in one frame. The steps were tuned at 60 frames a second; a frame
// of any other length does proportionally more or less, so a scrub takes as long on a 30-frame
// tablet as on a 120-frame screen. A frame of exactly 1/60 s does the step itself, to the bit.

#include "platform/engine/engine.h"

namespace game {

inline constexpr double kTunedFrameRate = 60;

inline float strokeStep(const sh::Engine& engine, float stepAt60) {
    return stepAt60 * float(engine.clock().deltaTime * kTunedFrameRate);
}

}  // namespace game
