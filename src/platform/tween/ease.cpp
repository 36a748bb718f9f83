/*
 * Computes eased progress for one value and translates between eases and their names. eased()
 * settles the two ends first, then picks a curve: most come from tweeny through run(), while
 * OutSine, Spring and Punch are worked out with the project's own formulas. One name table serves
 * both easeNamed() and easeName().
 */
#include "platform/tween/ease.h"

#include <tweeny/easing.h>

#include <array>
#include <cmath>

#include "platform/tween/no_case.h"
#include "platform/tween/quarter_turn_sine.h"

namespace sh {

namespace {

using E = tweeny::easing;

// Indexed by the enum's value, so the order must match Ease exactly: InQuad is 4 in both. A new
// ease needs its name at the same place; too few names would still compile and leave empty entries
// at the end.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",    "OutQuad",
    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",   "OutQuart",
    "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",    "OutExpo",
    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic", "OutElastic",
    "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",  "OutBounce",
    "InOutBounce",  "Spring",  "Punch",
};

// The first argument only carries the curve's type. Running from 0 to 1 makes the result the eased
// fraction itself.
template <class Curve>
float run(Curve, float t) {
    return Curve::run(t, 0.0f, 1.0f);
}

// Overshoots by about a third, dips once below and settles: 1 − (1 − t)² cos(2.5πt).
float spring(float t) {
    // At t = 0.4 rest is 0.6 and the cosine is -1, giving 1 + 0.36 = 1.36; at t = 0.8 the cosine
    // is 1, giving 1 - 0.04 = 0.96.
    const float rest = 1 - t;
    return 1 - rest * rest * std::cos(2.5f * 3.14159265f * t);
}

// A decaying shake around the start, strongest early: 2^(−10t) sin(2πt / 0.3).
float punch(float t) {
    // At t = 0.075 the sine is 1 and the result about 0.59; at t = 0.225 the sine is -1 and the
    // result about -0.21. Close to t = 1 a trace under 0.001 remains, which eased() replaces with
    // 0.
    return std::pow(2.0f, -10 * t) * std::sin(2 * 3.14159265f * t / 0.3f);
}

}  // namespace

float eased(Ease ease, float t) {
    // The packaged expo and elastic curves stop short of their ends; the ends are exact here so
    // that a finished tween sits exactly on its target.
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Punch ? 0 : 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return run(E::sinusoidalIn, t);
        // easedRun() repeats this expression in eased_run.cpp and promises the same values, so
        // change both together.
        case Ease::OutSine:
            // tweeny's curve, 1 * sinf(t * pi / 2) + 0, with a sine of our own
            // (quarter_turn_sine.h).
            return float(quarterTurnSine(double(t * float(M_PI) / 2)));
        case Ease::InOutSine:
            return run(E::sinusoidalInOut, t);
        case Ease::InQuad:
            return run(E::quadraticIn, t);
        case Ease::OutQuad:
            return run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return run(E::quadraticInOut, t);
        case Ease::InCubic:
            return run(E::cubicIn, t);
        case Ease::OutCubic:
            return run(E::cubicOut, t);
        case Ease::InOutCubic:
            return run(E::cubicInOut, t);
        case Ease::InQuart:
            return run(E::quarticIn, t);
        case Ease::OutQuart:
            return run(E::quarticOut, t);
        case Ease::InOutQuart:
            return run(E::quarticInOut, t);
        case Ease::InQuint:
            return run(E::quinticIn, t);
        case Ease::OutQuint:
            return run(E::quinticOut, t);
        case Ease::InOutQuint:
            return run(E::quinticInOut, t);
        case Ease::InExpo:
            return run(E::exponentialIn, t);
        case Ease::OutExpo:
            return run(E::exponentialOut, t);
        case Ease::InOutExpo:
            return run(E::exponentialInOut, t);
        case Ease::InCirc:
            return run(E::circularIn, t);
        case Ease::OutCirc:
            return run(E::circularOut, t);
        case Ease::InOutCirc:
            return run(E::circularInOut, t);
        case Ease::InElastic:
            return run(E::elasticIn, t);
        case Ease::OutElastic:
            return run(E::elasticOut, t);
        case Ease::InOutElastic:
            return run(E::elasticInOut, t);
        case Ease::InBack:
            return run(E::backIn, t);
        case Ease::OutBack:
            return run(E::backOut, t);
        case Ease::InOutBack:
            return run(E::backInOut, t);
        case Ease::InBounce:
            return run(E::bounceIn, t);
        case Ease::OutBounce:
            return run(E::bounceOut, t);
        case Ease::InOutBounce:
            return run(E::bounceInOut, t);
        case Ease::Spring:
            return spring(t);
        case Ease::Punch:
            return punch(t);
    }
    // Reached only by a value that names no ease, which then behaves as Linear.
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    // Tries the name without its prefix, so "easeOutQuad" looks up "OutQuad"; a bare "ease" is too
    // short for this and matches nothing below.
    if (name.size() > 4 && equalNoCase(name.substr(0, 4), "ease")) {
        if (auto e = easeNamed(name.substr(4))) return e;
    }
    for (int i = 0; i < kEaseCount; ++i)
        if (equalNoCase(name, kNames[i])) return Ease(i);
    return std::nullopt;
}

std::string_view easeName(Ease ease) {
    return kNames[size_t(ease)];
}

}  // namespace sh
