#pragma once
// The sine of OutSine, for one value or several at once.

namespace sh {

// sin(x) for x in [0, pi/2]: the Taylor series to x^17 in double, rounded once. That is the
// correctly rounded sine there; sinf is an ulp off for about one float in 1,300 and costs a call
// that the scale pulse of every draggable item pays each frame. The terms are paired (Estrin)
// so that they do not wait on each other one by one. D is double, or Doubles for two sines at
// once (or four, see eased_run.cpp): the same operations lane by lane, so the same bits.
template <class D>
[[gnu::always_inline]] inline D quarterTurnSine(D x) {
    const D s = x * x, s2 = s * s;
    const D a = -1.0 / 6 + s * (1.0 / 120);
    const D b = -1.0 / 5040 + s * (1.0 / 362880);
    const D c = -1.0 / 39916800 + s * (1.0 / 6227020800);
    const D d = -1.0 / 1307674368000 + s * (1.0 / 355687428096000);
    const D p = (a + s2 * b) + (s2 * s2) * (c + s2 * d);
    return x + x * s * p;
}

// Two values in one register; every x86-64 has the instructions for them (SSE2).
using Doubles = double __attribute__((vector_size(16)));
using Floats2 = float __attribute__((vector_size(8)));

}  // namespace sh
