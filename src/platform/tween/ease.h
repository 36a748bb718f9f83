#pragma once
// Eases: pure functions of progress t in [0, 1], named after Penner's equations, plus the two
// extra curves of the parameter tween library.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sh {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Spring,  // overshoots the target and settles on it
    Punch,   // knocked toward the target, shakes back to where it started
};

inline constexpr int kEaseCount = int(Ease::Punch) + 1;

// The eased progress for t in [0, 1]; exactly 0 at t = 0 and exactly 1 at t = 1 (Punch: 0).
float eased(Ease ease, float t);
// eased(ease, t[i]) into out[i] for every i: the same values, with the curve's loop open to the
// compiler's vector instructions where that pays (OutSine, the pulse of every draggable item).
void easedRun(Ease ease, std::span<const float> t, std::span<float> out);

// The ease of a name such as "OutQuad", matched without regard to case; an "ease" prefix
// ("easeOutQuad") is accepted too. nullopt for an unknown name.
std::optional<Ease> easeNamed(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace sh
