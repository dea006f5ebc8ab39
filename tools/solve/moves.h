// What a player can do between two judgements, as moves on a Position, and the
// moves that are safe to make at once without asking whether they help.
#pragma once

#include <cstdint>
#include <vector>

#include "position.h"

namespace zelora::solve {

struct Move {
  enum Kind : std::uint8_t {
    Ten,          // remove the ten at `a`
    Pair,         // remove the cards at `a` and `b`, both on the table now
    CarryTurn,    // choose the waste card at `a` as the first of a pair, then turn the stock
    CarryPlace,   // choose the waste card at `a`, then press the stock place
    Turn,         // turn the stock
    Place,        // press the stock place
    PairCarried,  // remove the carried card together with the card at `b`
  };
  Kind kind = Turn;
  std::uint8_t a = 0;
  std::uint8_t b = 0;
  // Turns and stock-place presses are the only clicks whose number a line can
  // change: every line that wins clicks every back once and every card once.
  bool costs() const { return kind != Ten && kind != Pair && kind != PairCarried; }
  bool operator==(const Move&) const = default;
};

// The position after `m`, before any safe moves.
Position apply(Position pos, Move m);

// Makes the safe moves until none is left, appending them to `made` if given.
// A move is safe when every winning line from the position before it can be
// rearranged into one that starts with it and clicks the stock no more often;
// each rule says why it is.
void makeSafeMoves(const Deal& deal, Position& pos, std::vector<Move>* made = nullptr);

// The moves worth trying from `pos` (after its safe moves), removals first.
// Moves left out are those that some other move or no move at all beats; each
// is explained where it is left out. Returns how many were written to `out`,
// which must have room for kMaxMoves.
inline constexpr int kMaxMoves = 512;
// Without `carry`, no card is carried across the stock: the game a player
// plays who never leaves a chosen card waiting over a turn (for comparison).
int generateMoves(const Deal& deal, const Position& pos, Move* out, bool carry = true);

}  // namespace zelora::solve
