/*
 * Checks the deal cycle from activation: a three-second splash, then the triangle of face-down
 * backs, the face-up bottom row, the parked stock and the printed lucky numbers. Deals and lucky
 * draws are queued on the fixture's scripted random source before activation or F2, and time moves
 * only through wait, so each phase change can be pinned to a single tick. One test uses a real
 * SystemRandom instead, over many deals, to check the range and distinctness of the lucky numbers.
 * The later tests check what carries over from one game, through the splash, into the next: sound,
 * panels, frames and cards left shown.
 */
#include <algorithm>
#include <set>

#include "fixture.h"

namespace zelora::testing {
namespace {

struct Deal : GameFixture {};

TEST_F(Deal, SplashForThreeSecondsThenTheLayout) {
  g.Form_Resize(false);
  random.pushDeal(identityOrder());
  random.pushLucky({7, 21, 42, 63, 90});
  g.activated();
  EXPECT_TRUE(t().mask.shown);
  EXPECT_EQ(t().mask.left, 135);
  EXPECT_EQ(t().mask.top, 93);
  EXPECT_FALSE(t().dorso[0].shown) << "the stock back shows only after the first splash";
  // The only pending wake is the end of the splash, three seconds after activation.
  EXPECT_EQ(g.nextWake(), 3.0);
  // Just short of three seconds the splash holds and no sound setup has run; the extra hundredth
  // below lands exactly on the boundary.
  wait(2.99);
  EXPECT_EQ(g.phase(), Game::Phase::Splash);
  EXPECT_EQ(host.setups, 0);
  wait(0.01);
  EXPECT_FALSE(t().mask.shown);
  EXPECT_EQ(host.setups, 1);
  EXPECT_EQ(g.phase(), Game::Phase::WaitFirst);
  EXPECT_FALSE(g.nextWake()) << "nothing to wake for while waiting for a click";

  // Triangle of backs, row by row.
  const double lefts[] = {0,    216.5, 183,   250,   149.5, 216.5, 283.5, 116, 183, 250, 317,
                          82.5, 149.5, 216.5, 283.5, 350.5, 49,    116,   183, 250, 317, 384};
  // Backs in a row sit 67 apart and rows drop by 43, each row starting 33.5 to the left of the one
  // above; index 0 of lefts is unused because backs count from 1. For example, back 4 opens row 3
  // at 216.5 - 2 * 33.5 = 149.5, with top 43 * 2 = 86.
  for (int p = 1; p <= 21; ++p) {
    const BackPic& b = t().dorso[p];
    EXPECT_TRUE(b.shown) << p;
    EXPECT_EQ(b.left, lefts[p]) << p;
    EXPECT_EQ(b.top, 43.0 * (std::stoi(b.tag) - 1)) << p;
    // A card under a back stays off the table until its back is turned.
    EXPECT_FALSE(at(p).shown) << "face-down card " << p << " is not on the table";
  }
  // Bottom row, face up and brought to the front in order.
  for (int u = 22; u <= 28; ++u) {
    EXPECT_TRUE(onTable(at(u))) << u;
    // Bottom-row cards step 65 from x 26, so position 28 lies at 26 + 65 * 6 = 416.
    EXPECT_EQ(at(u).left, 26 + 65 * (u - 22)) << u;
    EXPECT_EQ(at(u).top, 287) << u;
    if (u > 22) {
      EXPECT_GT(at(u).z, at(u - 1).z);
    }
  }
  // Stock: tagged, parked; the back at its place.
  for (int u = 29; u <= 40; ++u) {
    // The twelve stock cards carry the tag "i" and stay parked until the stock back is clicked.
    EXPECT_EQ(at(u).tag, "i");
    EXPECT_TRUE(Table::parked(at(u)));
  }
  EXPECT_TRUE(t().dorso[0].shown);
  EXPECT_EQ(t().dorso[0].left, 380);
  EXPECT_EQ(t().dorso[0].top, 9);
  EXPECT_EQ(g.tolte(), 0);
  // The stock is laid from its first position, 29.
  EXPECT_EQ(g.prossima(), 29);
  EXPECT_TRUE(t().suoni);
}

TEST_F(Deal, EachBottomRowCardLiesAboveItsLeftNeighbourWhateverItsId) {
  // The deal brings each bottom-row card to the front, so the row overlaps
  // left to right whatever order the cards were loaded in.
  const std::vector<int> rows[] = {
      {28, 27, 26, 25, 24, 23, 22},  // ids against load order
      {3, 38, 12, 40, 1, 25, 17},    // mixed, from every suit
  };
  for (const auto& row : rows) {
    std::vector<int> order = identityOrder();
    // The order is 0-based, so index 21 + k is position 22 + k; swapping moves row[k] there and
    // puts the card it displaces at row[k]'s old place, keeping a full permutation.
    for (int k = 0; k < 7; ++k) std::swap(order[21 + k], *std::find(order.begin(), order.end(), row[k]));
    redeal(order);
    for (int u = 23; u <= 28; ++u) EXPECT_GT(at(u).z, at(u - 1).z) << "card " << idAt(u) << " at " << u;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(idAt(22 + k), row[k]);
  }
}

TEST_F(Deal, PrintsTheAddressAndTheLuckyNumbersBeneathTheTriangle) {
  start(identityOrder(), {5, 17, 33, 61, 88});
  const auto& p = t().printed;
  // One entry for the address, then one for each lucky number, in draw order.
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[0].text, "www.brivandi.example");
  EXPECT_EQ(p[0].y, 31);
  EXPECT_EQ(p[0].x, 0);
  EXPECT_EQ(p[0].rgb, 0xFFFF00u);
  EXPECT_EQ(p[0].points, 8);
  const struct {
    double x, y;
    const char* text;
  } numbers[] = {{200, 60, " 5"}, {270, 60, " 17"}, {163, 115, " 33"}, {233, 115, " 61"}, {303, 115, " 88"}};
  // Numbers print with a leading space, 70 apart: two on the line at y 60, three on the line at y
  // 115.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p[i + 1].x, numbers[i].x);
    EXPECT_EQ(p[i + 1].y, numbers[i].y);
    EXPECT_EQ(p[i + 1].text, numbers[i].text);
    EXPECT_EQ(p[i + 1].rgb, 0u);
    EXPECT_EQ(p[i + 1].points, 12);
  }
}

TEST_F(Deal, ARepeatedLuckyNumberRedrawsAllFive) {
  g.Form_Resize(false);
  random.pushDeal(identityOrder());
  // 3 appears twice, so the whole draw is thrown away and the next scripted five are used.
  random.pushLucky({3, 9, 3, 50, 60});  // fails: 3 twice
  random.pushLucky({1, 2, 4, 8, 16});
  g.activated();
  // Counted from activation, so the difference holds the shuffle's reseed at the splash end plus
  // one reseed per lucky draw.
  const int before = random.reseeds;
  wait(3);
  EXPECT_EQ(random.reseeds - before, 3) << "one for the shuffle, two for the numbers";
  std::vector<std::string> printed;
  for (const auto& p : t().printed) printed.push_back(p.text);
  EXPECT_EQ(printed, (std::vector<std::string>{"www.brivandi.example", " 1", " 2", " 4", " 8", " 16"}));
}

TEST_F(Deal, LuckyNumbersAreAlwaysFiveDifferentFrom1To90) {
  SystemRandom real;
  Game game{clock, real, host, "x"};
  game.activated();
  // Each pass moves the clock past the splash so the deal is made, reads its five numbers, then
  // presses F2 to start the next splash.
  for (int d = 0; d < 2000; ++d) {
    clock.advance(3);
    game.tick();
    std::set<int> seen;
    for (int i = 1; i <= 5; ++i) {
      ASSERT_GE(game.numeri()[i], 1);
      ASSERT_LE(game.numeri()[i], 90);
      seen.insert(game.numeri()[i]);
    }
    ASSERT_EQ(seen.size(), 5u);
    game.Carta_KeyDown(1, kF2);
  }
}

TEST_F(Deal, EveryDealSwitchesTheSoundOnAgainAndPlacesThePanels) {
  start();
  g.suoni_Click();
  g.english_Click();
  EXPECT_FALSE(t().suoni);
  // F2 pressed on any card starts a new deal.
  g.Carta_KeyDown(idAt(22), kF2);
  EXPECT_TRUE(t().suoni);
  EXPECT_TRUE(t().panel(Panel::TxtEnglish).shown) << "an open panel stays open through a deal";
  EXPECT_EQ(t().panel(Panel::Text4).left, 50);
  g.suoni_Click();  // switched off during the splash: holds for the game being dealt
  wait(3);
  EXPECT_FALSE(t().suoni);
}

TEST_F(Deal, PreviousCardsStayClickableThroughTheSplashAndAreParkedAfter) {
  start();
  const int id = idAt(24);  // card 24 of the identity order: value 4
  g.Carta_KeyDown(id, kF2);
  ASSERT_EQ(g.phase(), Game::Phase::Splash);
  EXPECT_TRUE(onTable(card(id)));
  // During the splash the triangle backs are parked, while the old bottom-row card stays on the
  // table and can still be pressed.
  for (int p = 1; p <= 21; ++p) EXPECT_TRUE(Table::parked(t().dorso[p]));
  clickCard(id);
  EXPECT_TRUE(card(id).frame);
  EXPECT_EQ(g.stato(), Game::Stato::First);
  // Queued after F2 and still the order dealt, since the shuffle happens when the splash ends.
  random.pushDeal(identityOrder());
  wait(3);
  EXPECT_FALSE(card(id).frame);
  EXPECT_EQ(g.stato(), Game::Stato::Nothing) << "the new game starts with nothing pending";
  // The identity order again, so position 24 is back at 26 + 65 * 2.
  EXPECT_EQ(at(24).left, 26 + 65 * 2);
}

TEST_F(Deal, ACardShownLastGameStaysUnseenWhenDealtFaceDown) {
  start();
  const int id = idAt(22);
  ASSERT_TRUE(card(id).shown);
  std::vector<int> order = identityOrder();
  std::swap(order[0], order[21]);  // card `id` goes to the apex
  random.pushDeal(order);
  g.Carta_KeyDown(id, kF2);
  wait(3);
  ASSERT_EQ(idAt(1), id);
  // Still shown but parked, so no point on the table reaches it until the apex is turned.
  EXPECT_TRUE(card(id).shown);
  EXPECT_TRUE(Table::parked(card(id)));
  EXPECT_FALSE(clickable(id));
  clickBack(1);
  EXPECT_TRUE(onTable(card(id)));
  EXPECT_EQ(card(id).left, 216.5);
}

}  // namespace
}  // namespace zelora::testing
