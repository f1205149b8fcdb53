#include "platform/core/random.h"

namespace adv {
namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;  // odd: one fixed stream
}  // namespace

void Random::seed(uint64_t seed) {
  // The reference PCG seeding: step once, add the seed, step again.
  state_ = 0;
  next();
  state_ += seed;
  next();
}

uint32_t Random::next() {
  uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Spans up to 2^32 - 1; rejection sampling keeps every value equally likely.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t r;
  do {
    r = next();
  } while (r >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float Random::value() {
  // 24 random bits: every result is an exact float below 1.
  return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

float Random::range(float min, float max) {
  if (!(max > min)) return min;
  float r = min + (max - min) * value();
  return r < max ? r : min;  // rounding can reach max for wide ranges
}

Random& engineRandom() {
  static Random random;
  return random;
}

}  // namespace adv
