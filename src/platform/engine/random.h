#pragma once
// The engine's seedable generator. Same seed, same sequence, on every machine.

#include <cstdint>

namespace sh {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    // A seed from the system's entropy, for a run that is to differ from every other.
    static uint64_t systemSeed();

    // Uniform integer in [lo, hi], both ends included; hi < lo gives lo.
    int32_t range(int32_t lo, int32_t hi);
    // Uniform real in [0, 1].
    float value();

  private:
    uint64_t next();
    uint64_t s_[4]{};
};

}  // namespace sh
