#pragma once
// Frame time and real time. The front end advances it once per frame; logic only reads it.

#include <cstdint>

namespace sh {

struct Clock {
    double time = 0;       // game seconds since start
    double deltaTime = 0;  // game seconds of this frame
    double realTime = 0;   // real seconds since start (the headless runner steps it too)
    double realDelta = 0;
    uint64_t frame = 0;  // 1 in the first frame
    double timeScale = 1;

    void advance(double realSeconds) {
        realDelta = realSeconds;
        realTime += realSeconds;
        deltaTime = realSeconds * timeScale;
        time += deltaTime;
        ++frame;
    }
};

// Time comparisons tolerate the rounding of summed frame times (180 × 1/60 is not exactly 3).
constexpr double kTimeEpsilon = 1e-9;

}  // namespace sh
