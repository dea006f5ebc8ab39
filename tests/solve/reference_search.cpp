#include "reference_search.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zelora::testing {

namespace {

int value(int id) { return id % 10 == 0 ? 10 : id % 10; }
int rowOf(int pos) {
  int row = 1;
  while (row * (row + 1) / 2 < pos) ++row;
  return row;
}

void removeCard(RefGame& g, int pos) { g.at[pos] = At::Removed; }

// A left click on the card at `pos`, which lies on the table or in the waste.
RefGame clickCard(RefGame g, int pos) {
  if (value(g.card[pos]) == 10) {
    removeCard(g, pos);
    g.chosen = 0;
  } else if (g.chosen == 0) {
    g.chosen = pos;
  } else {
    if (g.chosen != pos && value(g.card[g.chosen]) + value(g.card[pos]) == 10) {
      removeCard(g, g.chosen);
      removeCard(g, pos);
    }
    g.chosen = 0;  // a pair judged, or the same card twice: nothing is chosen any more
  }
  return g;
}

// A click on the back of triangle position `pos`: it turns up if it is the
// apex or if both positions beneath it are cleared.
std::optional<RefGame> clickBack(RefGame g, int pos) {
  if (g.at[pos] != At::FaceDown) return std::nullopt;
  if (pos != 1) {
    const int r = rowOf(pos);
    if (g.at[pos + r] != At::Removed || g.at[pos + r + 1] != At::Removed) return std::nullopt;
  }
  g.at[pos] = At::OnTable;
  return g;
}

// A click on the stock back: the waste goes back, then up to three cards
// still in play are laid, starting at prossima.
std::optional<RefGame> clickStock(RefGame g) {
  if (!g.stockBack) return std::nullopt;
  for (int p = 29; p <= 40; ++p)
    if (g.at[p] == At::InWaste) g.at[p] = At::InStock;
  int laid = 0;
  int p = g.prossima;
  for (; p <= 40 && laid < 3; ++p)
    if (g.at[p] == At::InStock) {
      g.at[p] = At::InWaste;
      ++laid;
    }
  if (laid == 3 && p <= 40) {
    g.prossima = p;  // the position after the third card laid
  } else {
    if (laid == 3) g.stockBack = false;  // the third card was the last stock position
    g.prossima = 29;
  }
  return g;
}

// A press on the stock place: the back shows, the waste goes back.
RefGame pressPlace(RefGame g) {
  g.stockBack = true;
  for (int p = 29; p <= 40; ++p)
    if (g.at[p] == At::InWaste) g.at[p] = At::InStock;
  return g;
}

std::string keyOf(const RefGame& g) {
  std::string k;
  for (int p = 1; p <= 40; ++p) k += static_cast<char>(g.at[p]);
  k += static_cast<char>(g.prossima);
  k += static_cast<char>(g.stockBack);
  k += static_cast<char>(g.chosen);
  return k;
}

bool allRemoved(const RefGame& g) {
  for (int p = 1; p <= 40; ++p)
    if (g.at[p] != At::Removed) return false;
  return true;
}

}  // namespace

std::optional<RefGame> referenceStockClick(const RefGame& g) { return clickStock(g); }

RefGame RefGame::dealt(const std::array<std::uint8_t, 41>& order) {
  RefGame g;
  g.card = order;
  for (int p = 1; p <= 40; ++p) g.at[p] = p <= 21 ? At::FaceDown : p <= 28 ? At::OnTable : At::InStock;
  return g;
}

// Breadth first by stock clicks: positions reached with no more stock clicks
// are looked at before the rest, so the first win found has the fewest.
std::optional<RefResult> referenceSolve(const RefGame& start, std::uint64_t limit) {
  std::unordered_map<std::string, int> clicks{{keyOf(start), 0}};
  std::deque<std::pair<RefGame, int>> todo{{start, 0}};
  while (!todo.empty()) {
    const auto [g, c] = todo.front();
    todo.pop_front();
    if (clicks[keyOf(g)] < c) continue;  // reached with fewer clicks since
    if (allRemoved(g)) return RefResult{true, c};
    std::vector<std::pair<RefGame, int>> next;
    for (int p = 1; p <= 40; ++p) {
      if (g.at[p] == At::OnTable || g.at[p] == At::InWaste) next.push_back({clickCard(g, p), c});
      if (p <= 21)
        if (auto b = clickBack(g, p)) next.push_back({*b, c});
    }
    if (auto s = clickStock(g)) next.push_back({*s, c + 1});
    next.push_back({pressPlace(g), c + 1});
    for (const auto& [n, nc] : next) {
      auto [it, fresh] = clicks.try_emplace(keyOf(n), nc);
      if (!fresh && it->second <= nc) continue;
      it->second = nc;
      if (clicks.size() > limit) return std::nullopt;
      if (nc == c) {
        todo.push_front({n, nc});
      } else {
        todo.push_back({n, nc});
      }
    }
  }
  return RefResult{};
}

}  // namespace zelora::testing
