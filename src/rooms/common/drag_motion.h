#pragma once
// The arithmetic every room's drag component shares: the pointer as a world point, the grip
// offset that keeps an object from jumping to the finger, and the movement flag that lets a
// tool act only in frames in which it has moved.

#include <cstdint>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"

namespace game {

// The pointer's screen position at depth `depth`, as a world point of the main camera; nullopt,
// with the scene's fault logged, when there is no main camera.
std::optional<sh::Vec3> pointerWorldPoint(sh::Engine& engine, float depth);

// Object position minus pointer world point; zero without a camera.
sh::Vec3 gripOffset(sh::Engine& engine, sh::Vec3 objectPosition, float depth);

// Where the gripped object goes this frame: pointer world point + offset, flattened to z = 0.
std::optional<sh::Vec3> dragTarget(sh::Engine& engine, sh::Vec3 offset, float depth);

// The movement flag: when `a` is 0 it samples `current` into `cpos` and sets `a` to 1; then a
// `cpos` that differs from `current` sets `a` back to 0. Returns whether `a` is 0, which during
// a steady drag happens every second frame.
bool sampleMovement(int32_t& a, sh::Vec3& cpos, sh::Vec3 current);

}  // namespace game
