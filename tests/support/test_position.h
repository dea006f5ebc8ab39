// The tests' door into a game: positions that play reaches slowly or not at
// all, laid out directly, and the shuffle on its own. The one way a test
// reaches a game's state other than through its public road (presses and
// releases at table points, commands, time).
#pragma once

#include "game.h"

namespace zelora::testing {

struct Position {
  // The table itself, to move or mark pictures.
  static Table& table(Game& g) { return g.t_; }
  // Removals counted so far.
  static void tolte(Game& g, int n) { g.tolte_ = static_cast<std::int16_t>(n); }
  // Whether OK counts as pressed.
  static void premuto(Game& g, bool pressed) { g.premuto_ = pressed ? -1 : 0; }
  // A new deal order shuffled into `mazzo`, and nothing else done.
  static void shuffle(Game& g) { g.Mescola(); }
  // The stock card at `pos` removed earlier: tagged "o", hidden and parked.
  static void removedFromStock(Game& g, int pos) {
    CardPic& c = g.t_.carta[g.mazzo_[pos]];
    c.tag = kRemoved;
    c.shown = false;
    Table::park(c);
  }
};

}  // namespace zelora::testing
