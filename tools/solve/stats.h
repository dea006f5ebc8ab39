// Figures over many deals.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zelora::solve {

// Wilson score interval of a share of `k` in `n` at 95 %.
inline std::pair<double, double> wilson95(double k, double n) {
  if (n <= 0) return {0, 1};
  const double z = 1.959963984540054, p = k / n, z2 = z * z;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// The q-quantile (0..1) of `v` by the nearest rank; `v` is sorted in place.
template <class T>
T quantile(std::vector<T>& v, double q) {
  if (v.empty()) return T{};
  std::sort(v.begin(), v.end());
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
  return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

}  // namespace zelora::solve
