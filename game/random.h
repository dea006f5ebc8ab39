// Uniform numbers in [0, 1), re-seedable. A re-seed never brings back a sequence
// already used, however close together two re-seeds are.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace zelora {

class Random {
 public:
  virtual ~Random() = default;
  virtual void reseed() = 0;
  virtual double next() = 0;
};

// The standard library's 64-bit Mersenne Twister. Each re-seed mixes a fresh
// std::random_device reading with a counter that never repeats in a run; a fixed
// seed makes the whole run repeatable (for the test build of the program).
class SystemRandom : public Random {
 public:
  SystemRandom();
  explicit SystemRandom(std::uint64_t fixedSeed);
  void reseed() override { seed(); }
  double next() override;

 private:
  // The re-seed, also for the constructors (where no override may be called).
  void seed();

  std::mt19937_64 engine_;
  std::uint64_t counter_ = 0;
  bool fixed_ = false;
  std::uint64_t fixedSeed_ = 0;
};

// Plays back given numbers, then falls back on a fixed-seed generator.
class ScriptedRandom : public Random {
 public:
  void reseed() override { ++reseeds; }
  double next() override;
  void push(double r) { script_.push_back(r); }
  // Queues the draws that make the shuffle deal `order` (40 card ids by position).
  template <class Range>
  void pushDeal(const Range& order) {
    for (int id : order) push((id + 0.5) / 41.0);
  }
  void pushLucky(std::initializer_list<int> numbers) {
    for (int n : numbers) push((n - 0.5) / 90.0);
  }
  int reseeds = 0;

 private:
  std::deque<double> script_;
  SystemRandom rest_{12345};
};

}  // namespace zelora
