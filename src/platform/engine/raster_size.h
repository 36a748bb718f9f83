#pragma once
// The pixel size a picture is rasterised at for a drawn length: rounded up to the next of a small
// set of sizes (steps of 1/8 of an octave), so a pulsing sprite does not rasterise every frame.

#include <algorithm>
#include <cmath>

namespace sh {

// Past this a picture is drawn stretched: its pixels would cost memory and time for nothing.
inline constexpr int kMaxRasterSize = 4096;

inline int rasterSize(float pixels) {
    if (!(pixels > 1)) return 1;  // NaN too
    const int n = int(std::ceil(std::min(pixels, float(kMaxRasterSize))));
    if (n <= 16) return n;
    const int step = 1 << (int(std::log2(float(n))) - 3);
    return (n + step - 1) / step * step;
}

}  // namespace sh
