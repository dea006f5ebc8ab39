// A winning line as the clicks a player makes: `card ID` (a left click on a
// card), `back P` (a click on triangle back P), `stock` (a click on the stock
// back), `place` (a press on the stock place).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "moves.h"
#include "position.h"

namespace zelora::solve {

struct Action {
  enum Kind { Card, Back, Stock, Place };
  Kind kind = Stock;
  int n = 0;  // card id or back index
  bool operator==(const Action&) const = default;
};

// The clicks that make `moves` from the deal: each back is clicked just before
// its card is first clicked.
std::vector<Action> clicksFor(const Deal& deal, const std::vector<Move>& moves);

std::string toString(const Action& a);
std::optional<Action> parseAction(const std::string& text);

// "ID1 ... ID40": forty card ids, each once, by deal position.
std::optional<Order> parseOrder(const std::string& text);
std::string toString(const Order& order);

}  // namespace zelora::solve
