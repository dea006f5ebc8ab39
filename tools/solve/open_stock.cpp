#include "open_stock.h"

#include <bit>

namespace zelora::solve {

namespace {
constexpr std::uint64_t kTable = (std::uint64_t{1} << 28) - 1;  // positions 1..28
int lowest(std::uint64_t m) { return std::countr_zero(m) + 1; }
}  // namespace

void OpenStock::reset(const Deal& deal) {
  deal_ = &deal;
  known_.clear();
  searched_ = 0;
}

bool OpenStock::winnable(const Position& pos) {
  std::uint64_t key = pos.removed & kTable;
  for (int p = kFirstStock; p <= kPositions; ++p)
    if (!(pos.removed & bit(p)) && deal_->value[p] != 10) key += one(deal_->value[p]);
  return winnable(key);
}

bool OpenStock::winnable(std::uint64_t key) {
  const Deal& d = *deal_;
  // The same safe moves as in the real game, and stronger ones: a ten goes at
  // once; and when every card of the table left of two values that make 10
  // (or of the value 5) is available, they all go, paired among themselves or
  // with stock cards, since stock cards are available at every moment here.
  for (bool again = true; again;) {
    again = false;
    Position p;
    p.removed = key & kTable;
    const std::uint64_t open = p.available() & kTable;
    const std::uint64_t tens = open & d.ofValue[10];
    if (tens) {
      key |= tens;
      again = true;
      continue;
    }
    for (int v = 1; v <= 5; ++v) {
      const std::uint64_t cls = (d.ofValue[v] | d.ofValue[10 - v]) & kTable & ~key;
      if (!cls || (cls & ~open)) continue;
      key |= cls;
      // The stock cards of the class pair with the table cards left over and
      // among themselves: all of them can go, and with the table clear of the
      // class they are no use to anything else.
      key &= ~(std::uint64_t{7} << (28 + 3 * (v - 1)));
      key &= ~(std::uint64_t{7} << (28 + 3 * (9 - v)));
      again = true;
    }
  }
  if ((key & kTable) == kTable) return true;
  bool fresh;
  if (std::uint8_t known = known_.at(key, fresh); !fresh) return known == 1;
  ++searched_;

  Position p;
  p.removed = key & kTable;
  const std::uint64_t open = p.available() & kTable;
  bool won = false;
  for (std::uint64_t m = open; m && !won; m &= m - 1) {
    const int a = lowest(m);
    const int need = 10 - d.value[a];
    for (std::uint64_t q = open & d.ofValue[need] & ~(bit(a + 1) - 1); q && !won; q &= q - 1)
      won = winnable(key | bit(a) | bit(lowest(q)));
    if (!won && countOf(key, need) > 0) won = winnable((key | bit(a)) - one(need));
  }
  known_.at(key, fresh) = won ? 1 : 2;
  return won;
}

}  // namespace zelora::solve
