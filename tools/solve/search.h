// Deciding a deal: whether all forty cards can be cleared, and with which moves.
#pragma once

#include <cstdint>
#include <vector>

#include "key_table.h"
#include "moves.h"
#include "open_stock.h"
#include "position.h"

namespace zelora::solve {

enum class Verdict { Winnable, NotWinnable, Undecided };
const char* verdictName(Verdict v);

struct Solution {
  Verdict verdict = Verdict::Undecided;
  std::vector<Move> moves;         // a winning line, safe moves included, when winnable
  int stockClicks = 0;             // turns and stock-place presses in that line
  bool fewestStockClicks = false;  // proved: no winning line clicks the stock less
  std::uint64_t nodes = 0;         // positions searched, all searches together
};

// Reuse one Solver for many deals: its tables keep their memory between them.
class Solver {
 public:
  // A deal needing more than `budget` positions in either search is not decided
  // by it: the verdict is Undecided, or the line found first is kept.
  // Without `carry`, the search never carries a chosen card across the stock.
  explicit Solver(std::uint64_t budget = 20'000'000, bool carry = true) : budget_(budget), carry_(carry) {}

  // Decides the deal; for a winnable deal, then looks for the winning line with
  // the fewest stock clicks (every line that wins clicks each card and each
  // back exactly once, so that is the shortest line).
  Solution solve(const Order& order, bool shortest = true) { return solve(order, Position{}, shortest); }
  // The same from a position of play other than the deal's start.
  Solution solve(const Order& order, const Position& start, bool shortest = true);

 private:
  Solution decide(const Deal& deal, Position start);
  bool fewestClicks(const Deal& deal, Position start, Solution& s);

  struct Reached {
    std::uint64_t parent = 0;
    Move via{};
    std::uint16_t clicks = 0xFFFF;  // stock clicks from the deal
    bool done = false;
  };

  std::uint64_t budget_;
  bool carry_;
  OpenStock bound_;
  KeySet seen_;
  KeyTable<Reached> reached_;
  std::vector<std::vector<std::uint64_t>> open_;
};

// Fewest stock clicks that any line from `pos` still needs (never too many):
// every stock card in play that is neither in the waste nor carried must be
// laid again by a turn, three at most each; those passed over in this pass
// only after the pass has ended; and a hidden back needs a press first.
int clicksStillNeeded(const Position& pos);

}  // namespace zelora::solve
