// Deal orders that tests play through.
#pragma once

#include <array>
#include <vector>

namespace zelora::testing {

// Card ids for a list of 40 values, taking each value's ids in suit order.
inline std::vector<int> idsForValues(const std::vector<int>& values) {
  std::array<int, 11> used{};
  std::vector<int> ids;
  for (int v : values) ids.push_back(10 * used[v]++ + v);
  return ids;
}

// A deal that a plain player wins: the triangle clears itself, and the stock's
// pairs only come together in the waste after several passes.
inline std::vector<int> winnableOrder() {
  return idsForValues({10,                                        // row 1
                       2,  8,                                     // row 2
                       1,  9, 10,                                 // row 3
                       5,  5, 5,  5,                              // row 4
                       4,  6, 4,  6, 10,                          // row 5
                       1,  9, 2,  8, 3,  7,                       // row 6
                       1,  9, 2,  8, 3,  7, 10,                   // bottom row
                       1,  9, 3,  7, 2,  4, 8,  3, 6, 7, 4, 6});  // stock
}

}  // namespace zelora::testing
