// Deal orders to play through: card ids by deal position 1..40, as lists.
#pragma once

#include <vector>

namespace zelora::autoplay {

// The deal order 1, 2, ..., 40: position p holds card p.
std::vector<int> identityOrder();

// Card ids for a list of 40 values, taking each value's ids in suit order.
std::vector<int> idsForValues(const std::vector<int>& values);

// A deal that a plain player wins: the triangle clears itself, and the stock's
// pairs only come together in the waste after several passes.
std::vector<int> winnableOrder();

}  // namespace zelora::autoplay
