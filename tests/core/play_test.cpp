#include "fixture.h"

namespace zelora::testing {
namespace {

// The identity order puts cards 22..28 in the bottom row: values 2..8.
struct Play : GameFixture {
  void SetUp() override { start(); }
  bool removed(int id) const { return !card(id).shown && Table::parked(card(id)); }
};

TEST_F(Play, PairsThatMakeTenAreRemovedWhateverTheirSuitsOrPlaces) {
  // Bottom row 2,3,4,5,6,7,8 (ids 22..28). Pairs: 2+8, 3+7, 4+6.
  const struct { int a, b; } pairs[] = {{22, 28}, {27, 23}, {24, 26}};
  int expected = 0;
  for (auto [a, b] : pairs) {
    clickCard(a);
    EXPECT_EQ(g.stato(), Game::Stato::First);
    EXPECT_TRUE(card(a).frame);
    clickCard(b);
    EXPECT_TRUE(removed(a)) << a;
    EXPECT_TRUE(removed(b)) << b;
    EXPECT_EQ(g.tolte(), ++expected);
    EXPECT_EQ(g.phase(), Game::Phase::WaitFirst);
  }
  EXPECT_EQ(host.plays, 6);
}

TEST_F(Play, TwoFivesAndTensAcrossThePlaces) {
  std::vector<int> order = idsForValues({10, 5, 5, 1,  1, 1, 1, 2, 2,  2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 6,  //
                                         6,  5, 5, 10, 6, 6, 9, 9, 10, 7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 10});
  g.nuova_Click();
  random.pushDeal(order);
  wait(4);
  wait(3);
  ASSERT_EQ(valcarta(idAt(22)), 5);
  const int ten = idAt(24);
  clickCard(ten);  // a ten goes at once, nothing pending
  EXPECT_TRUE(removed(ten));
  EXPECT_EQ(g.tolte(), 1);
  EXPECT_EQ(g.stato(), Game::Stato::Nothing);
  clickCard(idAt(22));
  clickCard(idAt(23));
  EXPECT_TRUE(removed(idAt(22)));
  EXPECT_EQ(g.tolte(), 2);
  clickBack(1);  // the apex: a ten in the triangle
  clickCard(idAt(1));
  EXPECT_TRUE(removed(idAt(1)));
  EXPECT_EQ(g.tolte(), 3);
  clickBack(0);  // the stock lays 29 (a ten), 30, 31
  clickCard(idAt(29));
  EXPECT_TRUE(removed(idAt(29)));
  EXPECT_EQ(at(29).tag, "o");
  EXPECT_EQ(g.tolte(), 4);
}

TEST_F(Play, SameCardTwiceDropsItsFrameAtOnce) {
  clickCard(25);
  clickCard(25);
  EXPECT_FALSE(card(25).frame);
  EXPECT_TRUE(onTable(card(25)));
  EXPECT_EQ(g.tolte(), 0);
  EXPECT_EQ(g.phase(), Game::Phase::WaitFirst);
  EXPECT_FALSE(g.nextWake());
}

TEST_F(Play, AWrongPairStaysFramedForOneSecond) {
  clickCard(22);
  clickCard(23);
  EXPECT_EQ(g.phase(), Game::Phase::PairPause);
  EXPECT_TRUE(card(22).frame && card(23).frame);
  wait(0.5);
  clickCard(26);  // handled at once during the pause: becomes the first card
  EXPECT_TRUE(card(26).frame);
  EXPECT_EQ(g.prima(), 26);
  wait(0.49);
  EXPECT_EQ(g.phase(), Game::Phase::PairPause) << "clicks do not shorten the pause";
  wait(0.01);
  EXPECT_EQ(g.phase(), Game::Phase::WaitFirst);
  EXPECT_FALSE(card(26).frame) << "the frames of prima and seconda go";
  EXPECT_FALSE(card(23).frame);
  EXPECT_TRUE(card(22).frame) << "the card displaced as prima keeps its frame";
  EXPECT_EQ(g.tolte(), 0);
  EXPECT_EQ(g.stato(), Game::Stato::Nothing);
}

TEST_F(Play, ATenDuringThePauseIsRemovedAndCounted) {
  redeal(swapped(22, 10));  // card 10 to position 22
  clickCard(23);
  clickCard(24);
  clickCard(10);
  EXPECT_TRUE(removed(10));
  EXPECT_EQ(g.tolte(), 1);
  wait(1);
  EXPECT_FALSE(card(23).frame || card(24).frame);
}

TEST_F(Play, AFirstCardThenATenDropsTheFirstCard) {
  redeal(swapped(22, 10));
  clickCard(23);  // a 3
  clickCard(10);
  EXPECT_EQ(g.stato(), Game::Stato::Nothing);
  EXPECT_TRUE(card(23).frame) << "keeps its frame, no longer pending";
  clickCard(27);  // a 7: starts a new pair instead of completing 3 + 7
  EXPECT_EQ(g.stato(), Game::Stato::First);
  EXPECT_EQ(g.prima(), 27);
  EXPECT_TRUE(onTable(card(23)));
}

TEST_F(Play, ARightClickTakesOnlyTheFrame) {
  clickCard(23);
  clickCard(23, kRight);
  EXPECT_FALSE(card(23).frame);
  EXPECT_EQ(g.stato(), Game::Stato::First) << "still the pending first card";
  clickCard(27);
  EXPECT_TRUE(removed(23));
  EXPECT_TRUE(removed(27));
  clickCard(24, kRight);  // no frame: nothing but hiding the panels
  EXPECT_TRUE(onTable(card(24)));
  EXPECT_EQ(g.phase(), Game::Phase::WaitFirst);
}

TEST_F(Play, WaitsEndOnlyOnALeftClickOnACard) {
  g.regole_italiano_Click();
  clickCard(24, kRight);
  EXPECT_FALSE(t().panel(Panel::TxtItaliano).shown);
  g.press(4, at(24).left + 5, at(24).top + 5);  // middle button
  clickBack(5);
  clickBack(0);
  g.suoni_Click();
  g.about_Click();
  EXPECT_EQ(g.phase(), Game::Phase::WaitFirst);
  EXPECT_EQ(g.cliccata(), 0);
  EXPECT_EQ(host.plays, 1) << "only the stock turn made a sound";
}

// A press on a card hides the panels with any button; a back acts only on a
// click, which is the left button's.
TEST_F(Play, AMiddlePressHidesThePanelsOnACardAndDoesNothingElse) {
  const int middle = 4;
  clickCard(23);  // a first card chosen, so a stray press would show
  const int plays = host.plays;
  // On a bottom-row card, on the apex (which any click turns up) and on the stock back.
  const Pic* pictures[] = {&at(24), &t().dorso[1], &t().dorso[0]};
  for (const Pic* pic : pictures) {
    g.regole_italiano_Click();
    const double x = pic->left + 10, y = pic->top + 10;
    ASSERT_NE(pick(t(), x, y).kind, Target::Bare);
    g.press(middle, x, y);
    g.release(middle, x, y);
    EXPECT_EQ(t().panel(Panel::TxtItaliano).shown, pic != &at(24)) << "only a card press hides the panels";
    EXPECT_FALSE(at(24).frame);
    EXPECT_TRUE(t().dorso[1].shown) << "the apex stays face down";
    EXPECT_TRUE(Table::parked(at(29))) << "the stock is not turned";
    EXPECT_EQ(g.stato(), Game::Stato::First);
    EXPECT_EQ(g.prima(), idAt(23));
    EXPECT_EQ(host.plays, plays);
    EXPECT_EQ(g.phase(), Game::Phase::WaitSecond);
  }
}

TEST_F(Play, TheLastRemovalStartsTheWin) {
  // A ten and a pair: tolte 21 -> 22 either way.
  for (bool byTen : {true, false}) {
    redeal(swapped(22, 10));  // card 10 to position 22
    Position::tolte(g, 21);
    if (byTen) {
      clickCard(10);
    } else {
      clickCard(23);
      clickCard(27);
    }
    EXPECT_EQ(g.phase(), Game::Phase::WinWait) << byTen;
    EXPECT_EQ(t().printed.back().text, "OK");
  }
}

}  // namespace
}  // namespace zelora::testing
