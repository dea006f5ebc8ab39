// A slow search for the tests to check the solver against, written apart
// from it and as plainly as the rules read: every click a player can make,
// from every position, with no move left out and nothing assumed safe.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zelora::testing {

// What lies at a deal position.
enum class At : std::uint8_t { FaceDown, OnTable, InStock, InWaste, Removed };

struct RefGame {
  std::array<std::uint8_t, 41> card{};  // card id by deal position
  std::array<At, 41> at{};
  int prossima = 29;
  bool stockBack = true;
  int chosen = 0;  // deal position of the card chosen as the first of a pair, 0 if none

  // The start of a game dealt in `order` (card ids by position 1..40).
  static RefGame dealt(const std::array<std::uint8_t, 41>& order);
};

// A click on the stock back, or nothing if the back is not shown.
std::optional<RefGame> referenceStockClick(const RefGame& g);

struct RefResult {
  bool winnable = false;
  int stockClicks = 0;  // the fewest clicks on the stock back or its place in a winning line
};

// Whether all forty cards can be removed from `start`, and with how few stock
// clicks; nothing if more than `limit` positions would have to be looked at.
std::optional<RefResult> referenceSolve(const RefGame& start, std::uint64_t limit);

}  // namespace zelora::testing
