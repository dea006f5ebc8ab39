// Many deals from the core's own shuffle, solved on several threads, with the
// plain player's result on each for comparison.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "position.h"
#include "search.h"

namespace zelora::solve {

struct DealResult {
  std::uint64_t seed = 0;  // the deal is the first one of a game shuffled from this seed
  Order order{};
  Verdict verdict = Verdict::Undecided;
  bool playerWon = false;  // the plain player (autoplay) wins it
  std::uint64_t nodes = 0;
  double seconds = 0;      // the solver's time on it
  int clicks = 0;          // length of the winning line
  int stockClicks = 0;     // turns and presses in it
  bool fewest = false;     // no winning line has fewer
  bool replayWon = false;  // the line ended on the win screen of the core
  std::string replayFault;
};

// Deals seed, seed + 1, ..., seed + count - 1. Every winning line is replayed
// through the core.
std::vector<DealResult> solveDeals(std::uint64_t count, std::uint64_t seed, int threads, std::uint64_t budget);

}  // namespace zelora::solve
