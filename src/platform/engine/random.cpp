#include "platform/engine/random.h"

#include <chrono>
#include <random>

namespace sh {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

uint64_t Random::systemSeed() {
    std::random_device device;
    uint64_t x = (uint64_t(device()) << 32) ^ device();
    // A random_device without real entropy repeats itself; the clock keeps two launches apart.
    x ^= uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return splitmix(x);
}

void Random::reseed(uint64_t seed) {
    for (auto& s : s_) s = splitmix(seed);
}

// xoshiro256**: fast, and its output is fixed by the seed alone.
uint64_t Random::next() {
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int32_t Random::range(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    // Multiply-shift keeps the bias below 2^-32 for the small spans the game draws.
    const uint64_t r = next() >> 32;
    return int32_t(int64_t(lo) + int64_t((r * span) >> 32));
}

float Random::value() {
    return float(next() >> 40) / float((1u << 24) - 1);
}

}  // namespace sh
