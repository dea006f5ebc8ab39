// The solver's reads of the core beyond its table and phase, one place each,
// and games dealt by the core's own shuffle.
#pragma once

#include <cstdint>
#include <memory>

#include "game.h"
#include "position.h"

namespace zelora::solve {

// The deal order of the game's current deal.
inline Order dealOrder(const Game& g) {
  Order o{};
  for (int p = 1; p <= kPositions; ++p) o[p] = g.mazzo()[p];
  return o;
}

// Removals made so far in the current game.
inline int removalsOf(const Game& g) { return g.tolte(); }

// A game on a hand-moved clock.
template <class Source>
struct HeldGame {
  struct QuietHost : Host {};
  ManualClock clock;
  Source random;
  QuietHost host;
  Game game{clock, random, host, "www.brivandi.example"};

  template <class... Args>
  explicit HeldGame(Args&&... args) : random(std::forward<Args>(args)...) {}
  // Shows the window and waits out the first splash, which deals.
  void dealFirst() {
    game.Form_Resize(false);
    game.activated();
    wait(3);
  }
  void wait(double seconds) {
    clock.advance(seconds);
    game.tick();
  }
};

// The first deal of a game whose shuffle runs on a fixed seed, as the test
// build of the program (zelora-fixed) deals it: seed S here is that program
// built with ZELORA_FIXED_SEED=S.
inline std::unique_ptr<HeldGame<SystemRandom>> dealtFromSeed(std::uint64_t seed) {
  auto g = std::make_unique<HeldGame<SystemRandom>>(seed);
  g->dealFirst();
  return g;
}

}  // namespace zelora::solve
