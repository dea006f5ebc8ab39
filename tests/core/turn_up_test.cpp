/*
 * Checks when a triangle back turns its card face up: the apex on any click, any other back only
 * once both positions beneath it, p + row and the next one, have been cleared. removeCard hides
 * and parks a card directly, so positions beneath can be emptied without pairing. A turned card
 * takes its back's left and top, and its back is parked.
 */
#include "fixture.h"

namespace zelora::testing {
namespace {

struct TurnUp : GameFixture {
  void SetUp() override { start(); }
  // Face up means the card is on the table and its back no longer shows.
  bool faceUp(int p) const { return onTable(at(p)) && !t().dorso[p].shown; }
  void removeCard(int pos) {  // straight to the removed state
    CardPic& c = Position::table(g).carta[idAt(pos)];
    c.shown = false;
    Table::park(c);
  }
};

TEST_F(TurnUp, TheApexTurnsUpOnAnyClick) {
  clickBack(1);
  EXPECT_TRUE(faceUp(1));
  EXPECT_EQ(at(1).left, 216.5);
  EXPECT_EQ(at(1).top, 0);
  EXPECT_TRUE(Table::parked(t().dorso[1]));
  EXPECT_EQ(host.plays, 1);
  EXPECT_GT(at(1).z, 0);
}

TEST_F(TurnUp, BacksRefuseWhileAPositionBeneathIsOccupied) {
  g.about_Click();
  // Every position beneath these backs still holds a card, so each click is refused.
  for (int p = 2; p <= 21; ++p) clickBack(p);
  for (int p = 2; p <= 21; ++p) EXPECT_FALSE(faceUp(p)) << p;
  EXPECT_EQ(host.plays, 0) << "a refused click makes no sound";
  EXPECT_FALSE(t().panel(Panel::Text4).shown) << "but it hides the panels";
}

TEST_F(TurnUp, RowSixTurnsUpOnceBothCardsBeneathAreGone) {
  // Back 16 lies over 22 and 23; back 21 over 27 and 28.
  const struct { int back, below1, below2; } cases[] = {{16, 22, 23}, {21, 27, 28}, {18, 24, 25}};
  for (auto c : cases) {
    const double left = t().dorso[c.back].left, top = t().dorso[c.back].top;
    removeCard(c.below1);
    clickBack(c.back);
    EXPECT_FALSE(faceUp(c.back)) << c.back;
    removeCard(c.below2);
    clickBack(c.back);
    EXPECT_TRUE(faceUp(c.back)) << c.back;
    EXPECT_EQ(at(c.back).left, left);
    EXPECT_EQ(at(c.back).top, top);
  }
}

TEST_F(TurnUp, UpperRowsWaitForBothPositionsBeneathToBeCleared) {
  // Back 11 (row 5) lies over 16 and 17, which lie over 22, 23 and 24.
  for (int pos : {22, 23, 24}) removeCard(pos);
  clickBack(11);
  EXPECT_FALSE(faceUp(11)) << "16 and 17 are face down";
  clickBack(16);
  clickBack(17);
  // 16 and 17 turn because 22, 23 and 24 are gone.
  ASSERT_TRUE(faceUp(16) && faceUp(17));
  clickBack(11);
  EXPECT_FALSE(faceUp(11)) << "16 and 17 are face up";
  removeCard(16);
  clickBack(11);
  EXPECT_FALSE(faceUp(11));
  removeCard(17);
  clickBack(11);
  EXPECT_TRUE(faceUp(11));
  EXPECT_EQ(at(11).left, 82.5);
  // Row 5 lies at top 43 * 4 = 172.
  EXPECT_EQ(at(11).top, 172);
}

TEST_F(TurnUp, APendingFirstCardStaysChosenAcrossABackClick) {
  redeal(swapped(1, 2));  // a 2 at the apex
  clickCard(28);          // an 8
  // Turning the apex leaves the pending 8 as prima, so the 2 at the apex completes the pair.
  clickBack(1);
  EXPECT_EQ(g.stato(), Game::Stato::First);
  EXPECT_EQ(g.prima(), 28);
  EXPECT_EQ(g.phase(), Game::Phase::WaitSecond);
  clickCard(2);
  EXPECT_FALSE(card(2).shown);
  EXPECT_FALSE(card(28).shown);
  EXPECT_EQ(g.tolte(), 1);
}

}  // namespace
}  // namespace zelora::testing
