#include "search.h"

#include <algorithm>
#include <bit>

namespace zelora::solve {

const char* verdictName(Verdict v) {
  switch (v) {
    case Verdict::Winnable:
      return "winnable";
    case Verdict::NotWinnable:
      return "not winnable";
    case Verdict::Undecided:
      return "undecided";
  }
  return "?";
}

int clicksStillNeeded(const Position& pos) {
  // Stock cards in play that must be laid again: those not yet laid in this
  // pass (at prossima or later), and those passed over (before prossima).
  std::uint64_t parked = ~pos.removed & kAllCards & ~(bit(kFirstStock) - 1) & ~wasteMask(pos.waste);
  if (pos.carried != kNoCard) parked &= ~bit(pos.carried);
  const std::uint64_t ahead = parked & ~(bit(pos.prossima) - 1);
  const int a = std::popcount(ahead), b = std::popcount(parked & ~ahead);
  if (!pos.backShown) return a == 0 ? 0 : 1 + (a + 2) / 3;  // a press, then turns (prossima is 29 here)
  if (b == 0) return (a + 2) / 3;
  // The rest of this pass lays the cards ahead three by three in a fixed
  // grouping (none of them can go before it is laid). A last group of three
  // leaves the pass open: a press or an empty turn ends it. Then the cards
  // passed over need a new pass.
  return (a + 2) / 3 + (a % 3 == 0 ? 1 : 0) + (b + 2) / 3;
}

Solution Solver::solve(const Order& order, const Position& start, bool shortest) {
  const Deal deal(order);
  bound_.reset(deal);
  Solution s = decide(deal, start);
  if (s.verdict == Verdict::Winnable && shortest) fewestClicks(deal, start, s);
  s.nodes += bound_.positionsSearched();
  return s;
}

// Depth first over the moves, never entering a position twice: a position seen
// before has either been searched to the end without a win or lies on the
// current path, where entering it again could only go round in a circle.
// Positions that cannot be won even with the stock laid open are not entered.
Solution Solver::decide(const Deal& deal, Position start) {
  struct Frame {
    Position pos;
    std::uint32_t movesBegin, movesEnd, next;
    std::uint32_t madeBegin;  // into `made`: the move that led here, then its safe moves
  };
  Solution s;
  seen_.clear();
  std::vector<Frame> stack;
  std::vector<Move> moves;
  std::vector<Move> made;

  makeSafeMoves(deal, start, &made);
  auto finish = [&] {
    s.verdict = Verdict::Winnable;
    s.moves = made;
    s.stockClicks = static_cast<int>(std::count_if(made.begin(), made.end(), [](Move m) { return m.costs(); }));
    return s;
  };
  if (start.won()) return finish();
  seen_.insert(start.key());
  if (!bound_.winnable(start)) {
    s.verdict = Verdict::NotWinnable;
    s.nodes = 1;
    return s;
  }
  auto push = [&](const Position& pos, std::uint32_t madeBegin) {
    const auto begin = static_cast<std::uint32_t>(moves.size());
    moves.resize(begin + kMaxMoves);
    const int n = generateMoves(deal, pos, moves.data() + begin, carry_);
    moves.resize(begin + n);
    stack.push_back({pos, begin, begin + static_cast<std::uint32_t>(n), begin, madeBegin});
  };
  push(start, 0);
  s.nodes = 1;
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.movesEnd) {
      moves.resize(top.movesBegin);
      made.resize(top.madeBegin);
      stack.pop_back();
      continue;
    }
    const Move m = moves[top.next++];
    const auto madeBegin = static_cast<std::uint32_t>(made.size());
    made.push_back(m);
    Position next = apply(top.pos, m);
    makeSafeMoves(deal, next, &made);
    if (next.won()) return finish();
    if (!seen_.insert(next.key()) || !bound_.winnable(next)) {
      made.resize(madeBegin);
      continue;
    }
    if (++s.nodes > budget_) {
      s.verdict = Verdict::Undecided;
      return s;
    }
    push(next, madeBegin);
  }
  s.verdict = Verdict::NotWinnable;
  return s;
}

// A* on stock clicks: card and back clicks cost nothing (every winning line
// has the same number of them), a turn or a press costs one, and
// clicksStillNeeded is the estimate. The estimate never drops by more than one
// across a turn or press and stays the same across a removal, so a position is
// final the first time it is taken from the queue, and the first winning
// position taken has the fewest clicks.
bool Solver::fewestClicks(const Deal& deal, Position start, Solution& s) {
  reached_.clear();
  for (auto& bucket : open_) bucket.clear();
  const Position first = start;
  makeSafeMoves(deal, start);
  if (clicksStillNeeded(start) == s.stockClicks) {  // the line found first cannot be beaten
    s.fewestStockClicks = true;
    return true;
  }
  bool fresh;
  Reached& root = reached_.at(start.key(), fresh);
  root.clicks = 0;
  root.parent = KeyTable<Reached>::kEmpty;
  auto queue = [&](std::uint64_t key, int f) {
    if (open_.size() <= static_cast<std::size_t>(f)) open_.resize(f + 1);
    open_[f].push_back(key);
  };
  queue(start.key(), clicksStillNeeded(start));
  std::uint64_t nodes = 0;
  Move buffer[kMaxMoves];
  for (std::size_t f = 0; f < open_.size(); ++f) {
    while (!open_[f].empty()) {
      const std::uint64_t key = open_[f].back();
      open_[f].pop_back();
      bool fresh2;
      Reached& r = reached_.at(key, fresh2);
      const Position pos = Position::fromKey(key);
      if (r.done || r.clicks + clicksStillNeeded(pos) != static_cast<int>(f)) continue;
      r.done = true;
      const int clicks = r.clicks;
      if (pos.won()) {
        // Walk back to the deal, then forward again to put the safe moves in.
        std::vector<Move> path;
        for (std::uint64_t k = key; reached_.find(k)->parent != KeyTable<Reached>::kEmpty; k = reached_.find(k)->parent)
          path.push_back(reached_.find(k)->via);
        std::reverse(path.begin(), path.end());
        std::vector<Move> line;
        Position p = first;
        makeSafeMoves(deal, p, &line);
        for (Move m : path) {
          line.push_back(m);
          p = apply(p, m);
          makeSafeMoves(deal, p, &line);
        }
        s.moves = std::move(line);
        s.stockClicks = clicks;
        s.fewestStockClicks = true;
        s.nodes += nodes;
        return true;
      }
      if (++nodes > budget_) break;
      const int n = generateMoves(deal, pos, buffer, carry_);
      for (int i = 0; i < n; ++i) {
        Position next = apply(pos, buffer[i]);
        makeSafeMoves(deal, next);
        const int g = clicks + (buffer[i].costs() ? 1 : 0);
        // The line found first is a winning line already: nothing longer is wanted.
        if (g + clicksStillNeeded(next) > s.stockClicks) continue;
        if (!next.won() && !bound_.winnable(next)) continue;
        Reached& c = reached_.at(next.key(), fresh2);
        if (c.done || g >= c.clicks) continue;
        c.clicks = static_cast<std::uint16_t>(g);
        c.parent = key;
        c.via = buffer[i];
        queue(next.key(), g + clicksStillNeeded(next));
      }
    }
    if (nodes > budget_) break;
  }
  s.nodes += nodes;
  return false;
}

}  // namespace zelora::solve
