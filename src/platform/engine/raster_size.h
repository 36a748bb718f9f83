#pragma once
// The pixel size a picture is rasterised at for a drawn length: rounded up to the next of a small
// set of sizes (steps of 1/8 of an octave), so a pulsing sprite does not rasterise every frame.

#include <algorithm>
#include <cmath>

namespace sh {

inline int rasterSize(float pixels) {
    const int n = std::clamp(int(std::ceil(pixels)), 1, 4096);
    if (n <= 16) return n;
    const int step = 1 << (int(std::log2(float(n))) - 3);
    return (n + step - 1) / step * step;
}

}  // namespace sh
