// Plays a line through the real core: a game dealt in the given order on a
// hand-moved clock, every click made by a press and release at a point of the
// table where the card or back lies, as a player's mouse makes it.
#pragma once

#include <string>
#include <vector>

#include "line.h"
#include "position.h"

namespace zelora::solve {

struct ReplayResult {
  bool won = false;   // the game ended on the win screen
  std::string fault;  // what went wrong first, if it did not
};

ReplayResult replay(const Order& order, const std::vector<Action>& line);

}  // namespace zelora::solve
