/*
 * Checks the easing curves, which map a time from 0 to 1 to a progress value. eased() is the
 * reference: it is compared with hand-worked numbers and a long double sine, and easedRun() is
 * held to it bit for bit. Loops over the eases cast 0 to kEaseCount - 1 to Ease, so the enum must
 * have no gaps and kEaseCount must match it.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace sh {
namespace {

// One point on a curve. InOutQuad at 0.25, for example, is 2 * 0.25 * 0.25 = 0.125, and at 0.75 it
// mirrors to 1 - 0.125 = 0.875. Values below 0 or above 1 are right for curves that overshoot,
// such as InBack and Spring.
struct Known {
    Ease ease;
    float t;
    float value;
};

// Values worked out by hand from Penner's equations.
const Known kKnown[] = {
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
    {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
    {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.5f, 0.5f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
    {Ease::InOutBounce, 0.5f, 0.5f},
    {Ease::Spring, 0.4f, 1.36f},
    {Ease::Spring, 0.8f, 0.96f},
    {Ease::Punch, 0.075f, std::pow(2.0f, -0.75f)},
};

TEST(Ease, MatchesKnownValues) {
    for (const Known& k : kKnown)
        EXPECT_NEAR(eased(k.ease, k.t), k.value, 2e-5) << easeName(k.ease) << " at " << k.t;
}

TEST(Ease, EndsAreExact) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease e = Ease(i);
        EXPECT_EQ(eased(e, 0), 0.0f) << easeName(e);
        // Punch swings out and comes back, so it ends on 0 where the others end on 1.
        EXPECT_EQ(eased(e, 1), e == Ease::Punch ? 0.0f : 1.0f) << easeName(e);
    }
}

// OutSine has a sine of its own: correctly rounded, so never more than an ulp from libm's.
TEST(Ease, OutSineIsTheRoundedSine) {
    int awayFromLibm = 0, tried = 0;
    // Steps grow with t, by about 1 part in 100,000, so tiny and large values are covered alike in
    // some seven million tries.
    for (float t = 1e-30f; t < 1; t = std::nextafter(t + t * 1e-5f, 2.0f), ++tried) {
        // The angle is rounded to float first, and the expected value is the sine of that rounded
        // angle; the sine of the exact angle could differ in the last bit.
        const float angle = t * float(M_PI) / 2;
        const float got = eased(Ease::OutSine, t);
        ASSERT_EQ(got, float(sinl(angle))) << "at t = " << t;
        const float libm = std::sin(angle);
        if (got != libm) {
            ++awayFromLibm;
            ASSERT_TRUE(got == std::nextafter(libm, 0.0f) || got == std::nextafter(libm, 2.0f))
                << "at t = " << t;
        }
    }
    EXPECT_LT(awayFromLibm, tried / 100);
}

// A run of values gives what eased() gives one by one, bit for bit: pairs, a lone last value, the
// ends and values outside [0, 1] among them.
TEST(Ease, RunIsEasedValueByValue) {
    std::vector<float> t = {0.5f,
                            0.0f,
                            -0.0f,
                            1.0f,
                            std::nextafter(1.0f, 0.0f),
                            1e-30f,
                            -0.25f,
                            1.5f,
                            std::numeric_limits<float>::quiet_NaN()};
    // Fills up to 67 values with 0/61 to 57/61; the odd count leaves the full run a lone last
    // value.
    for (int i = 0; t.size() < 67; ++i) t.push_back(float(i) / 61);
    for (int e = 0; e < kEaseCount; ++e) {
        for (size_t n : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(8), t.size()}) {
            std::vector<float> out(n);
            easedRun(Ease(e), std::span(t).first(n), out);
            // Bits are compared because, as floats, NaN equals nothing and -0 equals 0.
            for (size_t i = 0; i < n; ++i)
                ASSERT_EQ(std::bit_cast<uint32_t>(out[i]),
                          std::bit_cast<uint32_t>(eased(Ease(e), t[i])))
                    << easeName(Ease(e)) << " at " << t[i] << ", " << i << " of " << n;
        }
    }
}

TEST(Ease, NamesMatchWithoutCaseAndRoundTrip) {
    // The round trip also shows that no two eases share a name, since a shared one could give back
    // only one of them.
    for (int i = 0; i < kEaseCount; ++i) EXPECT_EQ(easeNamed(easeName(Ease(i))), Ease(i));
    EXPECT_EQ(easeNamed("outsine"), Ease::OutSine);
    EXPECT_EQ(easeNamed("easeInOutBack"), Ease::InOutBack);
    EXPECT_EQ(easeNamed("spring"), Ease::Spring);
    EXPECT_EQ(easeNamed("punch"), Ease::Punch);
    // An unknown or empty name gives no ease rather than a default one.
    EXPECT_EQ(easeNamed("OutWobble"), std::nullopt);
    EXPECT_EQ(easeNamed(""), std::nullopt);
}

}  // namespace
}  // namespace sh
