// A bound for pruning: the game with the stock laid open, every stock card in
// play available at every moment. Any line the real game allows, this game
// allows too (it only makes more cards available), so a position that cannot
// be won with the stock open cannot be won at all.
//
// With the stock open, which stock cards are left matters only by their
// values, and pairing two stock cards can wait to the very end (they never
// uncover anything); so the game is won once the triangle and the bottom row
// are cleared, and a position of it is the cleared part of positions 1..28
// and the number of stock cards left of each value.
#pragma once

#include <cstdint>

#include "key_table.h"
#include "position.h"

namespace zelora::solve {

class OpenStock {
 public:
  // Starts on a new deal; forgets everything learnt on the last one.
  void reset(const Deal& deal);
  // Whether the position could be won with the stock open.
  bool winnable(const Position& pos);
  std::uint64_t positionsSearched() const { return searched_; }

 private:
  // Cleared part of positions 1..28 in bits 0..27, stock cards left of value
  // v (1..9) in the three bits from 28 + 3 (v - 1).
  bool winnable(std::uint64_t key);
  static int countOf(std::uint64_t key, int v) { return static_cast<int>(key >> (28 + 3 * (v - 1)) & 7); }
  static std::uint64_t one(int v) { return std::uint64_t{1} << (28 + 3 * (v - 1)); }

  const Deal* deal_ = nullptr;
  KeyTable<std::uint8_t> known_;  // 1 won, 2 lost
  std::uint64_t searched_ = 0;
};

}  // namespace zelora::solve
