#pragma once
// The pace of a front end's frames: 60 a second, and a longest frame, so that a stall (a
// debugger, a slow disk, a tab in the background) is not game time.

namespace sh {

inline constexpr double kFramePeriod = 1.0 / 60.0;
inline constexpr double kLongestFrame = 0.1;

}  // namespace sh
