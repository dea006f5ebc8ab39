// The solver on hand-made deals whose verdict a line explains, against the
// plain reference search on random positions, and every winning line it finds
// replayed through the core.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "../core/fixture.h"
#include "batch.h"
#include "line.h"
#include "reference_search.h"
#include "replay.h"
#include "search.h"

namespace zelora::testing {
namespace {

using solve::Action;
using solve::Order;
using solve::Position;
using solve::Solver;
using solve::Verdict;

Order orderOf(const std::vector<int>& values) {
  const std::vector<int> ids = idsForValues(values);
  Order o{};
  for (int p = 1; p <= 40; ++p) o[p] = static_cast<std::uint8_t>(ids[p - 1]);
  return o;
}

int count(const std::vector<Action>& line, Action::Kind kind) {
  return static_cast<int>(std::count_if(line.begin(), line.end(), [&](const Action& a) { return a.kind == kind; }));
}

// Card values by deal position: apex; row 2; row 3; ... row 7; the stock.
// The triangle clears itself from the bottom up, pair by pair, and each turn of
// the first pass lays a pair and a ten.
const std::vector<int> kStraightWin = {7, 6, 3, 2, 8, 4, 1, 9, 4, 6, 7,  4, 6, 5,  5, 5, 1,  9, 2, 8,
                                       3, 1, 9, 2, 8, 3, 7, 5, 1, 9, 10, 2, 8, 10, 3, 7, 10, 4, 6, 10};
// The same with the 9s moved to 4, 7, 11 and 16: all four lie above the 1 at
// position 22, which must go before any of them can be reached.
const std::vector<int> kOneUnderItsNines = {7, 6, 3, 9, 8, 4, 9, 5, 4, 6, 9,  4, 6, 5,  5, 9, 1,  7, 2, 8,
                                            3, 1, 1, 2, 8, 3, 7, 5, 1, 2, 10, 2, 8, 10, 3, 7, 10, 4, 6, 10};
// The 1 at stock position 29 needs a 9; every 9 lies above the 5 at position
// 28, whose only partners within reach are the 5s at 39 and 40, laid by the
// last turn of a pass. The 1 can be carried no further than that turn (the
// click on a 5 would be judged against it), so it waits for a second pass.
const std::vector<int> kSecondPass = {3, 7, 5, 2, 8, 9,  4,  6, 1, 9,  3,  7, 2, 8, 9, 4, 6, 1, 3, 7,
                                      9, 2, 8, 4, 6, 10, 10, 5, 1, 10, 10, 2, 8, 4, 6, 3, 7, 1, 5, 5};

// No 1, 9 or 5 in the triangle, which clears itself; the stock lays 1 1 5,
// 1 1 5, 9 9 5, 9 9 5, with no pair in any turn: only a 5 chosen in one turn
// and carried to the next makes the first pair, which regroups the rest.
const std::vector<int> kCarryOnly = {10, 4, 6, 3, 7, 10, 4, 6,  2, 8, 2, 8, 3, 7, 10, 2, 8, 3, 7, 4,
                                     6,  2, 8, 3, 7, 4,  6, 10, 1, 1, 5, 1, 1, 5, 9,  9, 5, 9, 9, 5};

TEST(SolverHandMade, VerdictsAndLines) {
  struct Case {
    const char* name;
    const std::vector<int>& values;
    Verdict verdict;
    Verdict withoutCarrying;  // when no chosen card is carried across the stock
    int stockClicks;          // fewest possible, when winnable
    int presses;              // the line has to press the stock place (1), must not (0), or either (-1)
  };
  const Case cases[] = {
      {"won in one pass, a turn for each three stock cards", kStraightWin, Verdict::Winnable, Verdict::Winnable, 4, 0},
      {"a 1 reachable only through its 9s", kOneUnderItsNines, Verdict::NotWinnable, Verdict::NotWinnable, 0, 0},
      {"a stock 1 waits for a second pass", kSecondPass, Verdict::Winnable, Verdict::Winnable, -1, 1},
      {"won only by carrying a card across a turn", kCarryOnly, Verdict::Winnable, Verdict::NotWinnable, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Order order = orderOf(c.values);
    Solver solver;
    const solve::Solution s = solver.solve(order);
    ASSERT_EQ(s.verdict, c.verdict) << solve::verdictName(s.verdict);
    EXPECT_EQ(Solver(20'000'000, false).solve(order).verdict, c.withoutCarrying);
    if (s.verdict != Verdict::Winnable) continue;
    EXPECT_TRUE(s.fewestStockClicks);
    if (c.stockClicks >= 0) {
      EXPECT_EQ(s.stockClicks, c.stockClicks);
    }
    const std::vector<Action> line = solve::clicksFor(solve::Deal(order), s.moves);
    if (c.presses >= 0) {
      EXPECT_EQ(count(line, Action::Place) > 0, c.presses == 1);
    }
    EXPECT_EQ(count(line, Action::Card), 40);
    EXPECT_EQ(count(line, Action::Back), 21);
    EXPECT_EQ(count(line, Action::Stock) + count(line, Action::Place), s.stockClicks);
    const solve::ReplayResult r = solve::replay(order, line);
    EXPECT_TRUE(r.won) << r.fault;
  }
}

// The replay is what stands behind every printed line, so it must see a line
// that falls short, one that clicks a card it cannot reach and one that pairs
// cards that do not make 10.
TEST(SolverHandMade, ReplayRefusesBrokenLines) {
  const Order order = orderOf(kStraightWin);
  Solver solver;
  const std::vector<Action> line = solve::clicksFor(solve::Deal(order), solver.solve(order).moves);
  ASSERT_TRUE(solve::replay(order, line).won);

  std::vector<Action> shortOne(line.begin(), line.end() - 1);
  EXPECT_FALSE(solve::replay(order, shortOne).won);

  std::vector<Action> unreached = line;
  unreached.insert(unreached.begin(), Action{Action::Card, order[5]});  // a face-down card of row 3
  const solve::ReplayResult a = solve::replay(order, unreached);
  EXPECT_FALSE(a.won);
  EXPECT_NE(a.fault.find("cannot be clicked"), std::string::npos) << a.fault;

  std::vector<Action> mismatched = line;
  mismatched.insert(mismatched.begin(), {Action{Action::Card, order[22]}, Action{Action::Card, order[24]}});  // 1 and 2
  const solve::ReplayResult b = solve::replay(order, mismatched);
  EXPECT_FALSE(b.won);
  EXPECT_NE(b.fault.find("do not make 10"), std::string::npos) << b.fault;
}

// Random deals with a random part of their cards already cleared (a whole deal
// takes the reference tens of seconds) and the stock turned a few times: the
// solver and the reference must agree on every one, and on the fewest stock
// clicks of a winning line.
TEST(SolverCrossCheck, AgreesWithTheReferenceSearch) {
  std::mt19937 rng(2024);
  int won = 0, lost = 0;
  for (int k = 0; k < 300; ++k) {
    std::vector<int> ids(40);
    for (int i = 0; i < 40; ++i) ids[i] = i + 1;
    std::shuffle(ids.begin(), ids.end(), rng);
    Order order{};
    for (int p = 1; p <= 40; ++p) order[p] = static_cast<std::uint8_t>(ids[p - 1]);

    // Clear tens and pairs that make 10 until 7 to 10 cards are left.
    const int left = 7 + static_cast<int>(rng() % 4);
    std::vector<int> inPlay;
    for (int p = 1; p <= 40; ++p) inPlay.push_back(p);
    Position start;
    auto take = [&](int p) {
      start.removed |= solve::bit(p);
      inPlay.erase(std::find(inPlay.begin(), inPlay.end(), p));
    };
    // Every other deal clears from the table first, so that more of the stock is left.
    const bool keepStock = k % 2 == 1;
    while (static_cast<int>(inPlay.size()) > left) {
      const int a = inPlay[rng() % (keepStock ? std::min<std::size_t>(inPlay.size(), 24) : inPlay.size())];
      const int v = solve::valueOf(order[a]);
      std::vector<int> partners;
      for (int p : inPlay)
        if (p != a && v != 10 && solve::valueOf(order[p]) == 10 - v) partners.push_back(p);
      if (v != 10 && partners.empty()) continue;
      take(a);
      if (v != 10) take(partners[rng() % partners.size()]);
    }
    RefGame ref = RefGame::dealt(order);
    for (int p = 1; p <= 40; ++p)
      if (start.removed & solve::bit(p)) ref.at[p] = At::Removed;
    for (int turns = static_cast<int>(rng() % 4); turns > 0 && start.backShown; --turns) {
      start.turn();
      const std::optional<RefGame> turned = referenceStockClick(ref);  // the reference's own turn
      ASSERT_TRUE(turned.has_value());
      ref = *turned;
    }
    ASSERT_EQ(ref.stockBack, start.backShown);

    const std::optional<RefResult> expected = referenceSolve(ref, 5'000'000);
    ASSERT_TRUE(expected.has_value()) << "deal " << k << ": the reference did not finish";
    Solver solver;
    const solve::Solution s = solver.solve(order, start);
    const std::string what = "deal " + std::to_string(k) + ": " + solve::toString(order) + " with removed " +
                             std::to_string(start.removed) + " and " + std::to_string(start.prossima);
    ASSERT_EQ(s.verdict == Verdict::Winnable, expected->winnable) << what;
    if (expected->winnable) {
      EXPECT_TRUE(s.fewestStockClicks) << what;
      EXPECT_EQ(s.stockClicks, expected->stockClicks) << what;
    }
    (expected->winnable ? won : lost)++;
  }
  // Both verdicts must be well represented for the check to mean anything.
  EXPECT_GE(won, 50);
  EXPECT_GE(lost, 30);
}

// Whole deals from the game's own shuffle: every winning line replays to the
// win screen of the core, and no deal the plain player wins is called lost.
TEST(SolverDeals, EveryLineReplaysToAWin) {
  const auto results = solve::solveDeals(60, 1, 2, 20'000'000);
  int winnable = 0;
  for (const solve::DealResult& d : results) {
    SCOPED_TRACE("seed " + std::to_string(d.seed));
    ASSERT_NE(d.verdict, Verdict::Undecided);
    if (d.playerWon) {
      EXPECT_EQ(d.verdict, Verdict::Winnable);
    }
    if (d.verdict != Verdict::Winnable) continue;
    ++winnable;
    EXPECT_TRUE(d.replayWon) << d.replayFault;
    EXPECT_EQ(d.clicks, 61 + d.stockClicks);
  }
  EXPECT_GT(winnable, 0);
}

}  // namespace
}  // namespace zelora::testing
