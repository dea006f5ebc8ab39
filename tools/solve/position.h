// A deal as the solver sees it, and a position of play packed into 64 bits.
//
// Deal positions 1..40 (bit p - 1 of a mask): 1..21 the face-down triangle,
// 22..28 the face-up bottom row, 29..40 the stock. A position holds what the
// core's table holds between two clicks, less what never matters to a result:
// which backs have been turned up (turning a back up is free and never hurts,
// so a triangle card counts as available as soon as its back would turn up),
// frames, sounds and pauses.
#pragma once

#include <array>
#include <cstdint>

namespace zelora::solve {

inline constexpr int kPositions = 40;
inline constexpr int kFirstStock = 29;
inline constexpr int kStock = 12;
inline constexpr std::uint64_t kAllCards = (std::uint64_t{1} << kPositions) - 1;
inline constexpr std::uint64_t kRow7 = std::uint64_t{0x7F} << 21;  // positions 22..28
inline constexpr int kNoCard = 0;

inline constexpr std::uint64_t bit(int pos) { return std::uint64_t{1} << (pos - 1); }

// Card ids by deal position, as `mazzo` holds them (index 0 unused).
using Order = std::array<std::uint8_t, kPositions + 1>;

// Value 1..10 of a card id.
inline int valueOf(int id) { return id % 10 == 0 ? 10 : id % 10; }

struct Deal {
  explicit Deal(const Order& order);
  Order id{};                                             // card id by position
  std::array<std::uint8_t, kPositions + 1> value{};       // card value by position
  std::array<std::uint64_t, 11> ofValue{};                // positions holding each value 1..10
  static const std::array<std::uint64_t, 22>& beneath();  // the two positions beneath 1..21
};

// One position of play.
struct Position {
  std::uint64_t removed = 0;            // positions whose card is gone
  std::uint16_t waste = 0;              // stock cards on the table: bit k = position 29 + k, never removed ones
  std::uint8_t prossima = kFirstStock;  // where the next turn starts looking, 29..40
  bool backShown = true;                // the stock back can be clicked
  std::uint8_t carried = kNoCard;       // a stock position chosen as the first of a pair and parked since

  bool won() const { return removed == kAllCards; }

  // Positions whose card can be clicked now (a face-down card that would turn
  // up on a click of its back counts, and so does the apex at any time).
  std::uint64_t available() const;

  // The stock turn: the waste leaves the table and the next up to three stock
  // cards still in play are laid from `prossima`.
  void turn();
  // A press on the stock place: the back shows again and the waste empties.
  void place() {
    backShown = true;
    waste = 0;
  }
  void remove(int pos) {
    removed |= bit(pos);
    if (pos >= kFirstStock) waste &= static_cast<std::uint16_t>(~(1u << (pos - kFirstStock)));
  }

  // 61 bits: removed 40, waste 12, prossima - 29 in 4, back 1, carried as 0..12 in 4.
  std::uint64_t key() const;
  static Position fromKey(std::uint64_t key);
  bool operator==(const Position&) const = default;
};

inline std::uint64_t wasteMask(std::uint16_t waste) { return std::uint64_t{waste} << (kFirstStock - 1); }

}  // namespace zelora::solve
