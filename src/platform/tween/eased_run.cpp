// easedRun, apart from eased() so that the compiler keeps eased() whole for its other callers.

#include <cmath>
#include <cstdint>

#include "platform/tween/ease.h"
#include "platform/tween/quarter_turn_sine.h"

namespace sh {

void easedRun(Ease ease, std::span<const float> t, std::span<float> out) {
    size_t i = 0;
    if (ease == Ease::OutSine) {
        // Each lane true (all bits set) while its t is strictly inside (0, 1).
        using Ints2 = int32_t __attribute__((vector_size(8)));
        Ints2 inside = {-1, -1};
        for (; i + 2 <= t.size(); i += 2) {
            const Floats2 ti = {t[i], t[i + 1]};
            const Floats2 sine = __builtin_convertvector(
                quarterTurnSine(__builtin_convertvector(ti * float(M_PI) / 2, Doubles)), Floats2);
            inside &= (ti > 0) & (ti < 1);
            out[i] = sine[0];
            out[i + 1] = sine[1];
        }
        // The ends, as eased() has them.
        if (!(inside[0] & inside[1]))
            for (size_t k = 0; k < i; ++k)
                if (!(t[k] > 0 && t[k] < 1)) out[k] = eased(ease, t[k]);
    }
    for (; i < t.size(); ++i) out[i] = eased(ease, t[i]);
}

}  // namespace sh
