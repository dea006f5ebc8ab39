/*
 * Exercises the stock: each left click on back 0 lays the next three stock positions, 29 to 40,
 * face up in the waste at x 0, 31 and 62, skipping positions already removed, and prossima records
 * where the next turn resumes. Positions are removed straight through Position::removedFromStock,
 * so the tests shape the stock without playing pairs. A press on the stock place itself, with any
 * button, empties the waste and shows the back again. The last tests cover a frame widening the
 * spread, a chosen card surviving being parked, and a game before its first deal.
 */
#include "fixture.h"

namespace zelora::testing {
namespace {

struct Stock : GameFixture {
  void SetUp() override { start(); }
  // Positions of the cards now in the waste, by their X.
  std::vector<std::pair<int, double>> waste() const {
    std::vector<std::pair<int, double>> w;
    for (int p = 29; p <= 40; ++p)
      if (onTable(at(p))) w.push_back({p, at(p).left});
    return w;
  }
  void removeAt(int pos) { Position::removedFromStock(g, pos); }
  using W = std::vector<std::pair<int, double>>;
};

TEST_F(Stock, FourTurnsLayTheTwelveCardsAndUseTheStockUp) {
  const W turns[] = {{{29, 0}, {30, 31}, {31, 62}},
                     {{32, 0}, {33, 31}, {34, 62}},
                     {{35, 0}, {36, 31}, {37, 62}},
                     {{38, 0}, {39, 31}, {40, 62}}};
  // After the fourth turn the pass wraps back to 29.
  const int next[] = {32, 35, 38, 29};
  for (int i = 0; i < 4; ++i) {
    clickBack(0);
    EXPECT_EQ(waste(), turns[i]) << i;
    EXPECT_EQ(g.prossima(), next[i]);
    // The third card of each turn sits at top 0 and above the second.
    EXPECT_EQ(at(29 + 3 * i + 2).top, 0);
    EXPECT_GT(at(29 + 3 * i + 2).z, at(29 + 3 * i + 1).z);
  }
  // With position 40 laid as the third card of a turn, the stock back is hidden.
  EXPECT_FALSE(t().dorso[0].shown);
  EXPECT_EQ(host.plays, 4);
  // A press on the empty place shows the back and empties the waste.
  pressTable(410, 60);
  EXPECT_TRUE(t().dorso[0].shown);
  EXPECT_TRUE(waste().empty());
  EXPECT_EQ(host.plays, 4) << "the press makes no sound";
  // With 30 removed, the new pass skips it, laying 29, 31, 32 and resuming at 33.
  removeAt(30);
  clickBack(0);
  EXPECT_EQ(waste(), (W{{29, 0}, {31, 31}, {32, 62}}));
  EXPECT_EQ(g.prossima(), 33);
}

TEST_F(Stock, ShortEndsAndAnEmptyStock) {
  for (int p = 29; p <= 37; ++p) removeAt(p);
  removeAt(39);
  clickBack(0);  // only 38 and 40 left
  EXPECT_EQ(waste(), (W{{38, 0}, {40, 31}}));
  EXPECT_TRUE(t().dorso[0].shown);
  // A short turn that reaches 40 wraps prossima to 29 and keeps the back shown.
  EXPECT_EQ(g.prossima(), 29);
  removeAt(38);
  removeAt(40);
  clickBack(0);
  EXPECT_TRUE(waste().empty());
  // With nothing left to lay, the back stays shown and the click still counts as a turn.
  EXPECT_TRUE(t().dorso[0].shown);
  EXPECT_EQ(g.prossima(), 29);
  EXPECT_EQ(host.plays, 2) << "the sound plays whether or not a card is laid";
}

TEST_F(Stock, AThirdCardAt39KeepsThePassGoing) {
  removeAt(29);
  removeAt(30);
  const W turns[] = {{{31, 0}, {32, 31}, {33, 62}}, {{34, 0}, {35, 31}, {36, 62}}, {{37, 0}, {38, 31}, {39, 62}}};
  const int next[] = {34, 37, 40};
  for (int i = 0; i < 3; ++i) {
    clickBack(0);
    EXPECT_EQ(waste(), turns[i]) << i;
    EXPECT_EQ(g.prossima(), next[i]) << i;
    // Position 40 is still in the stock after 39, so the back stays up through each of these
    // turns.
    EXPECT_TRUE(t().dorso[0].shown) << i;
  }
  clickBack(0);  // position 40 alone, and the pass starts again
  EXPECT_EQ(waste(), (W{{40, 0}}));
  EXPECT_EQ(g.prossima(), 29);
  EXPECT_TRUE(t().dorso[0].shown);
}

TEST_F(Stock, AFramedCardOneSpreadsTheWaste) {
  // A removed card 1 keeps its frame until the next deal.
  Table::setFrame(Position::table(g).carta[1], true);
  clickBack(0);
  // The framed card 1 widens the step from 31 to 33, giving 0, 33, 66.
  EXPECT_EQ(waste(), (W{{29, 0}, {30, 33}, {31, 66}}));
}

TEST_F(Stock, APressBelowTheBackEmptiesTheWasteAndKeepsTheNextPosition) {
  clickBack(0);
  for (int button : {kLeft, kRight, 4}) {
    ASSERT_FALSE(waste().empty());
    const int next = g.prossima();
    pressTable(400, 113, button);  // any button
    EXPECT_TRUE(waste().empty()) << button;
    EXPECT_EQ(g.prossima(), next);
    clickBack(0);
    // The next click resumes at the saved position rather than at 29.
    EXPECT_EQ(waste().front().first, next);
  }
  // The stock place's bounds are exclusive; with the stock used up, its back
  // hidden, the whole place is bare table.
  for (auto [x, y] : {std::pair{385.0, 113.0}, {442.0, 113.0}, {400.0, 115.0}, {400.0, 13.0}, {386.0, 114.0}}) {
    // The comparisons are strict, so of the five points only (386, 114) is inside; the other four
    // lie on an edge.
    const bool inside = x > 385 && x < 442 && y > 13 && y < 115;
    // Hiding the back each time makes the whole place bare, which pressTable requires.
    Position::table(g).dorso[0].shown = false;
    pressTable(x, y);
    EXPECT_EQ(waste().empty(), inside) << x << "," << y;
    EXPECT_EQ(t().dorso[0].shown, inside) << "the back shows again: " << x << "," << y;
  }
}

TEST_F(Stock, AChosenWasteCardStaysChosenWhenParked) {
  // Card 31 now sits at position 22 and card 22 at position 31, so the first turn lays cards 29,
  // 30 and 22.
  redeal(swapped(22, 31));  // card 31, a 1, to the bottom row
  clickBack(0);             // 29 (a 9), 30, 31
  clickCard(29);
  // The second turn lays 32 to 34 and parks the earlier waste, card 29 among it.
  clickBack(0);  // parks it
  EXPECT_TRUE(Table::parked(card(29)));
  EXPECT_EQ(g.stato(), Game::Stato::First);
  // 9 + 1 = 10, so the parked first card pairs with card 31 from the bottom row.
  clickCard(31);
  EXPECT_FALSE(card(29).shown);
  EXPECT_EQ(card(29).tag, "o");
  EXPECT_FALSE(card(31).shown);
  EXPECT_EQ(g.tolte(), 1);
}

TEST_F(Stock, BeforeTheFirstDealNothingIsLaid) {
  ManualClock c;
  ScriptedRandom r;
  RecordingHost h;
  Game fresh{c, r, h, "x"};
  fresh.Form_Resize(false);
  fresh.activated();
  ASSERT_EQ(fresh.phase(), Game::Phase::Splash);
  // Before the first splash ends the stock back is hidden, so its place is bare table.
  ASSERT_EQ(pick(fresh.table(), 410, 60).kind, Target::Bare);
  fresh.press(kLeft, 410, 60);
  EXPECT_TRUE(fresh.table().dorso[0].shown) << "the back shows early";
  fresh.release(kLeft, 410, 60);
  // The press showed the back, so the next press reaches it.
  ASSERT_EQ(pick(fresh.table(), 410, 60), (Target{Target::Back, 0}));
  fresh.press(kLeft, 410, 60);
  fresh.release(kLeft, 410, 60);
  for (int id = 1; id <= 40; ++id) EXPECT_FALSE(fresh.table().carta[id].shown);
  // The click on the back plays the turn sound even though no card is laid.
  EXPECT_EQ(h.plays, 1);
}

}  // namespace
}  // namespace zelora::testing
