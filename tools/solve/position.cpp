/*
 * Builds a deal's value tables and implements the Position steps the solver uses: which cards can
 * be clicked, a turn of the stock, and packing into one 64-bit key. Cards are tracked as bit masks
 * over deal positions. The stock is a waste mask offset from kFirstStock plus prossima, the next
 * stock position to lay.
 */
#include "position.h"

namespace zelora::solve {

Deal::Deal(const Order& order) : id(order) {
  for (int p = 1; p <= kPositions; ++p) {
    value[p] = static_cast<std::uint8_t>(valueOf(order[p]));
    // Groups positions by card value, so the partners of value 10 - v are one mask lookup.
    ofValue[value[p]] |= bit(p);
  }
}

const std::array<std::uint64_t, 22>& Deal::beneath() {
  static const std::array<std::uint64_t, 22> masks = [] {
    std::array<std::uint64_t, 22> m{};
    // The triangle is numbered row by row: position p of row r is covered by p + r and p + r + 1.
    // For example, 1 is covered by 2 and 3, and 2 by 4 and 5.
    for (int row = 1, p = 1; row <= 6; ++row)
      for (int k = 1; k <= row; ++k, ++p) m[p] = bit(p + row) | bit(p + row + 1);
    return m;
  }();
  return masks;
}

std::uint64_t Position::available() const {
  std::uint64_t open = (kRow7 | wasteMask(waste)) & ~removed;
  if (!(removed & bit(1))) open |= bit(1);  // the apex turns up on any click
  const auto& below = Deal::beneath();
  // A triangle card opens once both cards under it are removed.
  for (int p = 2; p <= 21; ++p)
    if ((removed & below[p]) == below[p] && !(removed & bit(p))) open |= bit(p);
  return open;
}

void Position::turn() {
  waste = 0;
  int laid = 0;
  // Lays the next three stock cards still in play from prossima, skipping removed ones.
  for (int pos = prossima; pos <= kPositions; ++pos) {
    if (removed & bit(pos)) continue;
    waste |= static_cast<std::uint16_t>(1u << (pos - kFirstStock));
    if (++laid == 3) {
      if (pos + 1 <= kPositions) {
        prossima = static_cast<std::uint8_t>(pos + 1);
        return;
      }
      // Exactly three laid with no position after them: the back is hidden and the next lay starts
      // again from kFirstStock.
      backShown = false;
      break;
    }
  }
  prossima = kFirstStock;
}

std::uint64_t Position::key() const {
  // Offset by one so that 0 means no carried card.
  const std::uint64_t c = carried == kNoCard ? 0 : carried - kFirstStock + 1;
  // Removed in the low bits, waste from bit 40, prossima's offset from 52, backShown at 56, and
  // carried from 57. fromKey reads the same layout back.
  return removed | std::uint64_t{waste} << 40 | std::uint64_t(prossima - kFirstStock) << 52 |
         std::uint64_t{backShown} << 56 | c << 57;
}

Position Position::fromKey(std::uint64_t key) {
  Position s;
  s.removed = key & kAllCards;
  s.waste = static_cast<std::uint16_t>(key >> 40 & 0xFFF);
  s.prossima = static_cast<std::uint8_t>((key >> 52 & 0xF) + kFirstStock);
  s.backShown = key >> 56 & 1;
  const int c = static_cast<int>(key >> 57 & 0xF);
  s.carried = static_cast<std::uint8_t>(c == 0 ? kNoCard : c - 1 + kFirstStock);
  return s;
}

}  // namespace zelora::solve
