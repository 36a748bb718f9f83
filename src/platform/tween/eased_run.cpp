// easedRun, apart from eased() so that the compiler keeps eased() whole for its other callers.

#include <cmath>
#include <cstdint>

#include "platform/tween/ease.h"
#include "platform/tween/quarter_turn_sine.h"

namespace sh {

namespace {

// OutSine's sines of t[0, n) into out, `Lanes` at a time (n a multiple of it); false when some t
// lies outside (0, 1) and needs eased()'s ends.
template <class Floats, class Ints, class Wide, size_t Lanes>
[[gnu::always_inline]] inline bool outSineLanes(const float* t, float* out, size_t n) {
    Ints inside = {};
    inside = ~inside;
    for (size_t i = 0; i < n; i += Lanes) {
        Floats ti;
        __builtin_memcpy(&ti, t + i, sizeof ti);
        const Floats sine = __builtin_convertvector(
            quarterTurnSine(__builtin_convertvector(ti * float(M_PI) / 2, Wide)), Floats);
        inside &= (ti > 0) & (ti < 1);
        __builtin_memcpy(out + i, &sine, sizeof sine);
    }
    for (size_t k = 0; k < Lanes; ++k)
        if (!inside[k]) return false;
    return true;
}

using Ints2 = int32_t __attribute__((vector_size(8)));

bool outSineRun(const float* t, float* out, size_t n) {
    return outSineLanes<Floats2, Ints2, Doubles, 2>(t, out, n);
}

#if defined(__x86_64__)
// Four doubles a register where the processor has AVX: the same operations lane by lane (AVX
// alone brings no fused multiply-add), so the same bits, in half the instructions.
using Floats4 = float __attribute__((vector_size(16)));
using Ints4 = int32_t __attribute__((vector_size(16)));
using Doubles4 = double __attribute__((vector_size(32)));

[[gnu::target("avx")]] bool outSineRunAvx(const float* t, float* out, size_t n) {
    return outSineLanes<Floats4, Ints4, Doubles4, 4>(t, out, n);
}

bool hasAvx() {
    static const bool has = [] {
        __builtin_cpu_init();  // the runtime reads the features in a constructor: maybe not yet
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}
#endif

}  // namespace

void easedRun(Ease ease, std::span<const float> t, std::span<float> out) {
    size_t i = 0;
    if (ease == Ease::OutSine) {
        bool inside;
#if defined(__x86_64__)
        if (hasAvx()) {
            i = t.size() / 4 * 4;
            inside = outSineRunAvx(t.data(), out.data(), i);
        } else
#endif
        {
            i = t.size() / 2 * 2;
            inside = outSineRun(t.data(), out.data(), i);
        }
        // The ends, as eased() has them.
        if (!inside)
            for (size_t k = 0; k < i; ++k)
                if (!(t[k] > 0 && t[k] < 1)) out[k] = eased(ease, t[k]);
    }
    for (; i < t.size(); ++i) out[i] = eased(ease, t[i]);
}

}  // namespace sh
