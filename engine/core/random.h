// Seeded random numbers with results that are the same on every compiler and
// standard library (the standard distributions are not).
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [lo, hi], both ends included.
    float Range(float lo, float hi);
    // Uniform in [lo, hi): the maximum is excluded; returns lo when hi <= lo.
    int Range(int lo, int hi);

private:
    uint64_t s_[2];
};

}  // namespace engine
