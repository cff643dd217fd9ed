/*
 * Expands one seed through SplitMix into two state words, which NextU32 advances; the float and
 * int forms scale its draws, so equal seeds and equal call order repeat the same numbers.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    s_[0] = SplitMix(seed);
    s_[1] = SplitMix(seed);
}

uint32_t Random::NextU32() {  // xorshift128+
    uint64_t a = s_[0];
    const uint64_t b = s_[1];
    s_[0] = b;
    a ^= a << 23;
    s_[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
    return static_cast<uint32_t>((s_[1] + b) >> 32);
}

float Random::Value() {
    constexpr uint32_t kSteps = (1u << 24) - 1;  // 2^24 - 1 steps so both 0 and 1 are reachable
    return static_cast<float>(NextU32() % (kSteps + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

int Random::Range(int lo, int hi) {
    // An empty range takes no draw from the stream.
    if (hi <= lo) return lo;
    // Widening first keeps hi - lo from overflowing int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(NextU32() % span));
}

}  // namespace engine
