#include "moves.h"

#include <bit>

namespace zelora::solve {

namespace {

constexpr std::uint64_t kTriangleAndRow7 = (std::uint64_t{1} << 28) - 1;  // positions 1..28

int lowest(std::uint64_t m) { return std::countr_zero(m) + 1; }

}  // namespace

Position apply(Position pos, Move m) {
  switch (m.kind) {
    case Move::Ten:
      pos.remove(m.a);
      break;
    case Move::Pair:
      pos.remove(m.a);
      pos.remove(m.b);
      break;
    case Move::CarryTurn:
      pos.carried = m.a;
      pos.turn();
      break;
    case Move::CarryPlace:
      pos.carried = m.a;
      pos.place();
      break;
    case Move::Turn:
      pos.turn();
      break;
    case Move::Place:
      pos.place();
      break;
    case Move::PairCarried:
      pos.remove(pos.carried);
      pos.remove(m.b);
      pos.carried = kNoCard;
      break;
  }
  return pos;
}

void makeSafeMoves(const Deal& deal, Position& pos, std::vector<Move>* made) {
  // With a carried card, the next card click is judged against it, so nothing
  // is safe to click until it is paired.
  if (pos.carried != kNoCard) return;
  for (bool again = true; again;) {
    again = false;
    const std::uint64_t open = pos.available();

    // Rule 1: a ten of the triangle or the bottom row goes at once. No card
    // pairs with a ten, and such a card never reaches the stock, so taking it
    // away earlier only uncovers cards sooner: a card of the triangle, once
    // available, stays available until it is removed, and nothing else in the
    // position depends on it. Any winning line with the ten removed later is
    // still a winning line with it removed first, with the same stock clicks.
    // (A ten of the waste is not safe: removing it regroups later turns.)
    const std::uint64_t tens = open & deal.ofValue[10] & kTriangleAndRow7;
    for (std::uint64_t m = tens; m; m &= m - 1) {
      const int p = lowest(m);
      pos.remove(p);
      if (made) made->push_back({Move::Ten, static_cast<std::uint8_t>(p), 0});
      again = true;
    }
    if (again) continue;

    // Rule 2: when every card still in play of two values that add up to 10
    // (or of the value 5) is available and none of them is a stock card, they
    // go in pairs at once. They can only pair among themselves; they all stay
    // available until removed (none is in the stock), so whichever way a
    // winning line pairs them, pairing them now instead removes each card no
    // later than that line does, which only uncovers cards sooner and leaves
    // the stock as it was.
    for (int v = 1; v <= 5; ++v) {
      const std::uint64_t low = deal.ofValue[v] & ~pos.removed;
      const std::uint64_t high = deal.ofValue[10 - v] & ~pos.removed;
      const std::uint64_t all = low | high;
      if (!all || (all & ~(open & kTriangleAndRow7))) continue;
      std::uint64_t a = low, b = high;
      if (v == 5) {  // pair the fives among themselves
        while (a) {
          const int p = lowest(a);
          a &= a - 1;
          const int q = lowest(a);
          a &= a - 1;
          pos.remove(p);
          pos.remove(q);
          if (made) made->push_back({Move::Pair, static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(q)});
        }
      } else {
        for (; a && b; a &= a - 1, b &= b - 1) {
          const int p = lowest(a), q = lowest(b);
          pos.remove(p);
          pos.remove(q);
          if (made) made->push_back({Move::Pair, static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(q)});
        }
      }
      again = true;
    }
  }
}

int generateMoves(const Deal& deal, const Position& pos, Move* out, bool carry) {
  int n = 0;
  const std::uint64_t open = pos.available();
  const std::uint64_t inPlay = ~pos.removed & kAllCards;

  if (pos.carried != kNoCard) {
    // Once chosen, a carried card leaves the selection only by pairing: the
    // other ways out (a ten clicked, a card that does not make 10, the card
    // itself again) end where not choosing it at all would have ended, after
    // the same turns and presses, so they add nothing.
    const int need = 10 - deal.value[pos.carried];
    for (std::uint64_t m = open & deal.ofValue[need] & ~bit(pos.carried); m; m &= m - 1)
      out[n++] = {Move::PairCarried, 0, static_cast<std::uint8_t>(lowest(m))};
  } else {
    for (std::uint64_t m = open & deal.ofValue[10]; m; m &= m - 1)
      out[n++] = {Move::Ten, static_cast<std::uint8_t>(lowest(m)), 0};
    for (std::uint64_t m = open & ~deal.ofValue[10]; m; m &= m - 1) {
      const int p = lowest(m);
      const std::uint64_t partners = open & deal.ofValue[10 - deal.value[p]] & ~(bit(p + 1) - 1);  // above p only
      for (std::uint64_t q = partners; q; q &= q - 1)
        out[n++] = {Move::Pair, static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(lowest(q))};
    }
    // Choosing a waste card and carrying it across the stock is worth it only
    // if a card it can pair with is still in play; otherwise it could never
    // leave the selection again. Choosing a card of the triangle or the bottom
    // row is never worth it: it stays on the table, so it can be chosen just as
    // well after the turn.
    for (std::uint64_t m = carry ? wasteMask(pos.waste) & ~deal.ofValue[10] : 0; m; m &= m - 1) {
      const int p = lowest(m);
      if (!(inPlay & deal.ofValue[10 - deal.value[p]] & ~bit(p))) continue;
      out[n++] = {pos.backShown ? Move::CarryTurn : Move::CarryPlace, static_cast<std::uint8_t>(p), 0};
    }
  }
  // A press on the stock place while the back is shown only takes the waste
  // away: the next turn lays the same cards either way. Whatever a line does
  // after such a press it can do without it, so the press is left out.
  out[n++] = {pos.backShown ? Move::Turn : Move::Place, 0, 0};
  return n;
}

}  // namespace zelora::solve
