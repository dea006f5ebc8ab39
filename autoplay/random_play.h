// Random play against the core: presses with every button on every picture and
// table point, menu commands, F2 and time passing, mixed with sensible moves so
// that games get won. Shared by the soak test and the benchmark.
#pragma once

#include <random>
#include <utility>

#include "game.h"
#include "player.h"

namespace zelora::autoplay {

class RandomPlay {
 public:
  explicit RandomPlay(unsigned seed);

  Game& game() { return g_; }

  // One input.
  void step();

  // One whole game from its deal: played sensibly until it is won or stuck.
  bool wholeGame();

 private:
  struct NullHost : Host {};

  int chance(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  int button();
  // A point inside a box, bounds exclusive.
  std::pair<double, double> inside(double left, double right, double top, double bottom);
  std::pair<double, double> pointIn(const Pic& p);
  void pressSomewhere();
  void command();

  ManualClock clock_;
  SystemRandom deals_;
  NullHost host_;
  Game g_;
  Player player_;
  std::mt19937 rng_;
};

}  // namespace zelora::autoplay
