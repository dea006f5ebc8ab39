/*
 * Turns the solver's moves into the clicks a player makes, and converts clicks and deal orders to
 * and from text. clicksFor walks the moves once and keeps which triangle backs are already turned.
 * parseAction and parseOrder reject trailing words and out-of-range numbers. parseOrder also
 * rejects repeated ids and any count other than kPositions.
 */
#include "line.h"

#include <array>
#include <sstream>

namespace zelora::solve {

std::vector<Action> clicksFor(const Deal& deal, const std::vector<Move>& moves) {
  std::vector<Action> out;
  // Indexed by position 1..21, the positions that have a back; index 0 is unused.
  std::array<bool, 22> turned{};
  auto card = [&](int pos) {
    // Positions above 21 have no back, so only their card is clicked.
    if (pos <= 21 && !turned[pos]) {
      turned[pos] = true;
      out.push_back({Action::Back, pos});
    }
    // A click names the card by its id, looked up from its position in the deal order.
    out.push_back({Action::Card, deal.id[pos]});
  };
  for (const Move& m : moves) {
    switch (m.kind) {
      case Move::Ten:
        card(m.a);
        break;
      case Move::Pair:
        card(m.a);
        card(m.b);
        break;
      // The carried card is clicked before the stock, so it is still selected after the turn.
      case Move::CarryTurn:
        card(m.a);
        out.push_back({Action::Stock, 0});
        break;
      case Move::CarryPlace:
        card(m.a);
        out.push_back({Action::Place, 0});
        break;
      case Move::Turn:
        out.push_back({Action::Stock, 0});
        break;
      case Move::Place:
        out.push_back({Action::Place, 0});
        break;
      // The carried card was already clicked by the Carry move that chose it, so only its partner
      // is clicked here.
      case Move::PairCarried:
        card(m.b);
        break;
    }
  }
  return out;
}

std::string toString(const Action& a) {
  switch (a.kind) {
    case Action::Card:
      return "card " + std::to_string(a.n);
    case Action::Back:
      return "back " + std::to_string(a.n);
    case Action::Stock:
      return "stock";
    case Action::Place:
      return "place";
  }
  return "?";
}

std::optional<Action> parseAction(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  int n = 0;
  if (!(in >> word)) return std::nullopt;
  if (word == "stock" || word == "place") {
    std::string extra;
    if (in >> extra) return std::nullopt;
    return Action{word == "stock" ? Action::Stock : Action::Place, 0};
  }
  std::string extra;
  if ((word != "card" && word != "back") || !(in >> n) || (in >> extra)) return std::nullopt;
  // Card ids run 1..kPositions, but backs exist only on positions 1..21.
  if (word == "card" ? (n < 1 || n > kPositions) : (n < 1 || n > 21)) return std::nullopt;
  return Action{word == "card" ? Action::Card : Action::Back, n};
}

std::optional<Order> parseOrder(const std::string& text) {
  std::istringstream in(text);
  Order order{};
  std::array<bool, kPositions + 1> used{};
  int id = 0, pos = 0;
  while (in >> id) {
    // Incrementing pos before the check rejects an id past the kPositions-th before it is stored.
    if (++pos > kPositions || id < 1 || id > kPositions || used[id]) return std::nullopt;
    used[id] = true;
    order[pos] = static_cast<std::uint8_t>(id);
  }
  // eof separates stopping at the end of the text from stopping at a non-number such as "3x". Too
  // few ids fails through the count.
  if (!in.eof() || pos != kPositions) return std::nullopt;
  return order;
}

std::string toString(const Order& order) {
  std::string s;
  for (int p = 1; p <= kPositions; ++p) {
    if (p > 1) s += ' ';
    s += std::to_string(order[p]);
  }
  return s;
}

}  // namespace zelora::solve
