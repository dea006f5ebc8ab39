/*
 * Produces deal orders as 40 card ids, either in plain id order or by turning a list of card
 * values into ids.
 */
#include "deals.h"

#include <array>
#include <numeric>

#include "geometry.h"

namespace zelora::autoplay {

std::vector<int> identityOrder() {
  std::vector<int> order(kCards);
  std::iota(order.begin(), order.end(), 1);
  return order;
}

std::vector<int> idsForValues(const std::vector<int>& values) {
  // Eleven slots, so each value 1..10 indexes its own count of how often it has appeared so far.
  std::array<int, 11> used{};
  std::vector<int> ids;
  ids.reserve(values.size());
  // The nth appearance of value v gets id 10*n + v: the values 10, 10 become ids 10 and 20, and 1,
  // 1 become 1 and 11.
  for (int v : values) ids.push_back(10 * used.at(v)++ + v);
  return ids;
}

// Positions 1..21 are the six covered rows, 22..28 the bottom row and 29..40 the stock, matching
// the layout dealRest builds.
std::vector<int> winnableOrder() {
  return idsForValues({10,                                        // row 1
                       2,  8,                                     // row 2
                       1,  9, 10,                                 // row 3
                       5,  5, 5,  5,                              // row 4
                       4,  6, 4,  6, 10,                          // row 5
                       1,  9, 2,  8, 3,  7,                       // row 6
                       1,  9, 2,  8, 3,  7, 10,                   // bottom row
                       1,  9, 3,  7, 2,  4, 8,  3, 6, 7, 4, 6});  // stock
}

}  // namespace zelora::autoplay
