#pragma once
// A small deterministic random generator (PCG32): the same seed gives the same sequence on
// every platform, so scripted runs that use randomness are reproducible. The engine keeps
// one process-wide generator, seeded by whoever starts a run (the `adventure` command seeds
// it from --seed, default 0).
#include <cstdint>

namespace adv {

class Random {
 public:
  explicit Random(uint64_t seed = 0) { this->seed(seed); }
  void seed(uint64_t seed);

  // The next 32 random bits.
  uint32_t next();
  // An integer in [min, max); `min` when the range is empty (max <= min).
  int range(int min, int max);
  // A float in [min, max); `min` when max <= min.
  float range(float min, float max);
  // A float in [0, 1).
  float value();

  // The generator's whole state, for a saved game to put back.
  uint64_t state() const { return state_; }
  void setState(uint64_t state) { state_ = state; }

 private:
  uint64_t state_ = 0;
};

// The engine's process-wide generator (main thread only).
Random& engineRandom();

}  // namespace adv
