#pragma once
// Steps an engine at a fixed frame time with no window and no sound device. The same seed and
// the same input give the same log, line for line.

#include <cstdint>

namespace sh {

class Engine;

constexpr double kHeadlessFrameTime = 1.0 / 60.0;

// Runs up to `frames` frames, fewer when the game quits. Returns the number of frames run.
uint64_t runHeadless(Engine& engine, uint64_t frames, double frameTime = kHeadlessFrameTime);

}  // namespace sh
