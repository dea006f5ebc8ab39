#include <map>
#include <set>

#include "fixture.h"

namespace zelora::testing {
namespace {

TEST(Valcarta, ValueIsRankWithTensAsTen) {
  const std::map<int, int> cases = {{1, 1},  {5, 5},  {9, 9},   {10, 10}, {11, 1}, {15, 5}, {20, 10},
                                    {21, 1}, {27, 7}, {30, 10}, {31, 1},  {39, 9}, {40, 10}};
  for (auto [id, value] : cases) EXPECT_EQ(valcarta(static_cast<std::uint8_t>(id)), value) << "id " << id;
  std::array<int, 11> count{};
  for (int id = 1; id <= 40; ++id) ++count[valcarta(static_cast<std::uint8_t>(id))];
  for (int v = 1; v <= 10; ++v) EXPECT_EQ(count[v], 4) << "value " << v;
}

struct Shuffle : GameFixture {};

TEST_F(Shuffle, EveryShuffleIsAPermutationAndFillsPositionsEvenly) {
  SystemRandom real;
  Game game{clock, real, host, "x"};
  constexpr int kRuns = 40000;
  std::array<std::array<int, 41>, 41> hits{};  // [position][card]
  for (int run = 0; run < kRuns; ++run) {
    Position::shuffle(game);
    std::set<int> seen(game.mazzo().begin() + 1, game.mazzo().end());
    ASSERT_EQ(seen.size(), 40u);
    ASSERT_EQ(*seen.begin(), 1);
    ASSERT_EQ(*seen.rbegin(), 40);
    for (int p = 1; p <= 40; ++p) ++hits[p][game.mazzo()[p]];
  }
  // Each (position, card) cell expects kRuns / 40 = 1000 hits; a fair shuffle
  // stays within about 5 standard deviations (sd ~ 31) of it everywhere.
  int lo = kRuns, hi = 0;
  for (int p = 1; p <= 40; ++p)
    for (int c = 1; c <= 40; ++c) lo = std::min(lo, hits[p][c]), hi = std::max(hi, hits[p][c]);
  EXPECT_GT(lo, 840);
  EXPECT_LT(hi, 1160);
}

TEST_F(Shuffle, ShufflesInQuickSuccessionDiffer) {
  SystemRandom real;
  Game game{clock, real, host, "x"};
  std::set<std::array<std::uint8_t, 41>> orders;
  for (int i = 0; i < 200; ++i) {
    Position::shuffle(game);
    orders.insert(game.mazzo());
  }
  EXPECT_EQ(orders.size(), 200u);
}

TEST(SystemRandomTest, ReseedNeverRepeatsASequenceAndStaysInRange) {
  for (SystemRandom r : {SystemRandom{}, SystemRandom{99}}) {
    std::set<std::vector<double>> seqs;
    for (int i = 0; i < 1000; ++i) {
      r.reseed();
      std::vector<double> s;
      for (int k = 0; k < 4; ++k) {
        s.push_back(r.next());
        ASSERT_GE(s.back(), 0.0);
        ASSERT_LT(s.back(), 1.0);
      }
      seqs.insert(s);
    }
    EXPECT_EQ(seqs.size(), 1000u);
  }
}

TEST(SystemRandomTest, FixedSeedRepeatsAcrossRuns) {
  SystemRandom a{7}, b{7};
  for (int i = 0; i < 3; ++i) {
    a.reseed();
    b.reseed();
    EXPECT_EQ(a.next(), b.next());
  }
}

TEST(TableState, BackTagsAndPositionsBeneath) {
  Table t;
  // row of each back, and its first position beneath (p + row)
  const std::map<int, std::pair<int, int>> cases = {{1, {1, 2}},  {2, {2, 4}},   {3, {2, 5}},   {6, {3, 9}},
                                                    {7, {4, 11}}, {15, {5, 20}}, {16, {6, 22}}, {21, {6, 27}}};
  for (auto [p, rowBeneath] : cases) {
    const int row = std::stoi(t.dorso[p].tag);
    EXPECT_EQ(row, rowBeneath.first) << "back " << p;
    EXPECT_EQ(p + row, rowBeneath.second) << "back " << p;
  }
  EXPECT_EQ(t.dorso[0].tag, "");
}

TEST(TableState, StartsWithLogoAndSplashOnlyAndStacksAsLoaded) {
  Table t;
  EXPECT_TRUE(t.picture1.shown);
  EXPECT_TRUE(t.mask.shown);
  for (int id = 1; id <= 40; ++id) EXPECT_FALSE(t.carta[id].shown);
  for (const auto& b : t.dorso) EXPECT_FALSE(b.shown);
  EXPECT_FALSE(t.spot.shown);
  // Within the control layer: spades above coins above cups above clubs, the
  // logo above every card; within the image layer: higher backs above lower,
  // the stock back between backs 1 and 2, the spot on top, the splash at the bottom.
  EXPECT_GT(t.carta[31].z, t.carta[10].z);
  EXPECT_GT(t.carta[1].z, t.carta[20].z);
  EXPECT_GT(t.carta[11].z, t.carta[30].z);
  EXPECT_GT(t.picture1.z, t.carta[40].z);
  EXPECT_GT(t.dorso[21].z, t.dorso[2].z);
  EXPECT_GT(t.dorso[2].z, t.dorso[0].z);
  EXPECT_GT(t.dorso[0].z, t.dorso[1].z);
  EXPECT_GT(t.dorso[1].z, t.mask.z);
  EXPECT_GT(t.spot.z, t.line[4].z);
}

TEST(TableState, PressesReachTheFrontMostShownPicture) {
  Table t;
  t.picture1.shown = false;
  t.mask.shown = false;
  auto show = [](Pic& p, double l, double tp) { p.shown = true, p.left = l, p.top = tp; };
  show(t.dorso[1], 100, 100);
  show(t.dorso[2], 120, 120);
  show(t.carta[5], 300, 100);
  show(t.spot, 0, 0);
  t.spot.shown = false;
  EXPECT_EQ(pick(t, 130, 130), (Target{Target::Back, 2}));  // the higher back covers
  EXPECT_EQ(pick(t, 105, 105), (Target{Target::Back, 1}));
  show(t.carta[7], 110, 110);
  EXPECT_EQ(pick(t, 130, 130), (Target{Target::Card, 7}));  // every card above every back
  Table::setFrame(t.carta[5], true);
  EXPECT_EQ(pick(t, 364, 203), (Target{Target::Card, 5}));  // the frame widens the box
  t.carta[5].shown = false;
  EXPECT_EQ(pick(t, 310, 110), (Target{Target::Bare, 0}));  // hidden takes nothing
  Table::park(t.carta[7]);
  EXPECT_EQ(pick(t, 130, 130), (Target{Target::Back, 2}));  // parked takes nothing
  t.line[1].shown = true;
  EXPECT_EQ(pick(t, 200, 360), (Target{Target::Bare, 0}));  // lines let presses through
  t.mask.shown = true;
  t.mask.left = 135, t.mask.top = 93;
  EXPECT_EQ(pick(t, 250, 200), (Target{Target::Nothing, 0}));  // the splash swallows
  t.spot.shown = true;
  t.mask.shown = false;
  EXPECT_EQ(pick(t, 250, 200), (Target{Target::Spot, 0}));
  EXPECT_EQ(pick(t, 499, 200), (Target{Target::Bare, 0}));  // the spot is 498 wide
}

}  // namespace
}  // namespace zelora::testing
