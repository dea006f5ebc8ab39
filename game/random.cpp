/*
 * Implements the two generators behind Random. SystemRandom seeds a 64-bit Mersenne Twister
 * through std::seed_seq and scales its output to doubles in [0, 1). ScriptedRandom hands out
 * queued numbers in order, then draws from its own fixed-seed SystemRandom once the queue is
 * empty.
 */
#include "random.h"

#include <chrono>

namespace zelora {

SystemRandom::SystemRandom() { seed(); }

SystemRandom::SystemRandom(std::uint64_t fixedSeed) : fixed_(true), fixedSeed_(fixedSeed) { seed(); }

void SystemRandom::seed() {
  // The counter rises before every seeding, so each re-seed in a run feeds the seed sequence
  // different input, even with a fixed seed.
  ++counter_;
  if (fixed_) {
    std::seed_seq seq{static_cast<std::uint32_t>(fixedSeed_), static_cast<std::uint32_t>(fixedSeed_ >> 32),
                      static_cast<std::uint32_t>(counter_)};
    engine_.seed(seq);
    return;
  }
  std::random_device device;
  // Steady-clock ticks are mixed in beside the four random_device readings.
  const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::seed_seq seq{device(),
                    device(),
                    device(),
                    device(),
                    static_cast<std::uint32_t>(counter_),
                    static_cast<std::uint32_t>(counter_ >> 32),
                    static_cast<std::uint32_t>(ticks),
                    static_cast<std::uint32_t>(ticks >> 32)};
  engine_.seed(seq);
}

double SystemRandom::next() {
  // The top 53 bits make a double in [0, 1) exactly; 1.0 cannot come out.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::next() {
  // An empty script falls back on rest_, so a test that queues too few draws still gets numbers.
  if (script_.empty()) return rest_.next();
  const double r = script_.front();
  script_.pop_front();
  return r;
}

}  // namespace zelora
