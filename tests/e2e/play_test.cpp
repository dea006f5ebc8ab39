// Playing the first deal by hand: tens, pairs, frames, turning up the triangle,
// and the stock with its waste.
#include "fixture.h"

namespace zelora::e2e {
namespace {

using Play = E2E;

bool isTen(int id) { return valcarta(std::uint8_t(id)) == 10; }

TEST_F(Play, TensPairsFramesAndTheRightButton) {
  ASSERT_NO_FATAL_FAILURE(startGame());

  // A ten goes with one click; the stock is turned until one is open.
  const auto openTen = [&] {
    for (int id : openCards())
      if (isTen(id)) return id;
    return 0;
  };
  for (int turn = 0; turn < 4 && !openTen(); ++turn) {
    ASSERT_NO_FATAL_FAILURE(clickBack(0));
    ASSERT_TRUE(settle());
  }
  const int ten = openTen();
  ASSERT_NE(ten, 0) << "no ten is open in the first pass of this deal's stock";
  const auto [tx, ty] = placeOf(ten);
  ASSERT_TRUE(cardEdgeAt(grabTable(), tx, ty, false)) << "ten " << ten << " is not at (" << tx << ", " << ty << ")";
  ASSERT_NO_FATAL_FAILURE(clickCard(ten));
  EXPECT_FALSE(sh.card(ten).shown);
  ASSERT_TRUE(settle());
  EXPECT_FALSE(cardEdgeAt(grabTable(), tx, ty, false)) << "the ten is still shown";

  // A pair that makes ten: the first click frames the card, the second removes both.
  auto pair = findPair(true);
  ASSERT_TRUE(pair) << "no pair that makes ten is open";
  {
    const auto [a, b] = *pair;
    const auto pa = placeOf(a), pb = placeOf(b);
    ASSERT_NO_FATAL_FAILURE(clickCard(a));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(cardEdgeAt(grabTable(), pa.first, pa.second, true)) << "card " << a << " is not framed";
    ASSERT_NO_FATAL_FAILURE(clickCard(b));
    EXPECT_FALSE(sh.card(a).shown || sh.card(b).shown);
    ASSERT_TRUE(settle());
    const Image s = grabTable();
    for (auto [px, y] : {pa, pb})
      EXPECT_FALSE(cardEdgeAt(s, px, y, false) || cardEdgeAt(s, px, y, true))
          << "a card is still at (" << px << ", " << y << ")";
  }

  // A wrong pair stays framed for one second, then both frames go.
  const auto wrong = findPair(false);
  ASSERT_TRUE(wrong) << "no two open cards miss ten";
  {
    const auto [a, b] = *wrong;
    const auto pa = placeOf(a), pb = placeOf(b);
    ASSERT_NO_FATAL_FAILURE(clickCard(a));
    ASSERT_TRUE(settle());
    const auto clicked = Clock::now();
    ASSERT_NO_FATAL_FAILURE(clickCard(b));
    ASSERT_EQ(sh.g.phase(), Game::Phase::PairPause);
    ASSERT_TRUE(settle(0.8)) << "the wrong pair is not shown framed at once";
    Image s = grabTable();
    EXPECT_TRUE(cardEdgeAt(s, pa.first, pa.second, true) && cardEdgeAt(s, pb.first, pb.second, true));
    sh.wait(1.0);
    Clock::time_point unframed;
    ASSERT_TRUE(settle(3.0, &unframed)) << "the frames of the wrong pair do not go";
    EXPECT_GE(secondsBetween(clicked, unframed), 0.95) << "the frames went before one second";
    EXPECT_LE(secondsBetween(clicked, unframed), 2.5) << "the frames stayed much longer than one second";
    s = grabTable();
    EXPECT_TRUE(cardEdgeAt(s, pa.first, pa.second, false) && cardEdgeAt(s, pb.first, pb.second, false));
  }

  // A right click takes the frame away, and only the frame: the card is still
  // the first of a pair, and its partner removes both.
  pair = findPair(true);
  ASSERT_TRUE(pair) << "no second pair that makes ten is open";
  {
    const auto [a, b] = *pair;
    const auto pa = placeOf(a);
    ASSERT_NO_FATAL_FAILURE(clickCard(a));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(cardEdgeAt(grabTable(), pa.first, pa.second, true));
    ASSERT_NO_FATAL_FAILURE(clickCard(a, kRight));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(cardEdgeAt(grabTable(), pa.first, pa.second, false)) << "the right click left the frame";
    ASSERT_NO_FATAL_FAILURE(clickCard(b));
    EXPECT_FALSE(sh.card(a).shown || sh.card(b).shown);
    ASSERT_TRUE(settle());
  }

  // The same card twice: its frame goes at once, with no pause.
  const std::vector<int> open = openCards();
  const auto single = std::find_if(open.begin(), open.end(), [](int id) { return !isTen(id); });
  ASSERT_NE(single, open.end());
  const auto ps = placeOf(*single);
  ASSERT_NO_FATAL_FAILURE(clickCard(*single));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(cardEdgeAt(grabTable(), ps.first, ps.second, true));
  ASSERT_NO_FATAL_FAILURE(clickCard(*single));
  ASSERT_TRUE(settle(0.8)) << "the frame did not go at once, before a pause of one second could end";
  EXPECT_TRUE(cardEdgeAt(grabTable(), ps.first, ps.second, false));
}

TEST_F(Play, TurningUpTheTriangle) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  const auto& mazzo = sh.g.mazzo();

  // The apex turns up on a click although everything beneath it is face down.
  ASSERT_NO_FATAL_FAILURE(clickBack(1));
  EXPECT_FALSE(sh.table().dorso[1].shown);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(cardEdgeAt(grabTable(), 217, 0, false)) << "the apex card is not at (216.5, 0)";

  // Backs of rows 2 to 5 refuse while the positions beneath them are face down.
  for (int p : {2, 5, 9, 13}) {
    ASSERT_NO_FATAL_FAILURE(clickBack(p));
    EXPECT_TRUE(sh.table().dorso[p].shown);
    ASSERT_TRUE(settle());
  }

  // A back of row 6 refuses while either card beneath it is on the table and
  // turns up once both are gone. Pick one whose two cards can be paired off.
  struct Plan {
    int back = 0, a = 0, b = 0, partnerA = 0, partnerB = 0;  // partner 0: the card is a ten
  } plan;
  const std::vector<int> open = openCards();
  const auto partner = [&](int id, std::vector<int> avoid) {
    for (int other : open)
      if (std::find(avoid.begin(), avoid.end(), other) == avoid.end() &&
          valcarta(std::uint8_t(id)) + valcarta(std::uint8_t(other)) == 10)
        return other;
    return -1;
  };
  for (int p = 16; p <= 21 && !plan.back; ++p) {
    const int a = mazzo[p + 6], b = mazzo[p + 7];
    const int pa = isTen(a) ? 0 : partner(a, {a, b});
    if (pa < 0) continue;
    const int pb = isTen(b) ? 0 : partner(b, {a, b, pa});
    if (pb < 0) continue;
    plan = {p, a, b, pa, pb};
  }
  ASSERT_NE(plan.back, 0) << "no back of row 6 of this deal can be freed with the bottom row alone";
  const auto remove = [&](int id, int partnerId) {
    ASSERT_NO_FATAL_FAILURE(clickCard(id));
    if (partnerId) {
      ASSERT_NO_FATAL_FAILURE(clickCard(partnerId));
    }
    EXPECT_FALSE(sh.card(id).shown);
    ASSERT_TRUE(settle());
  };
  const BackPic& target = sh.table().dorso[plan.back];
  const int left = whole(target.left), top = whole(target.top);

  ASSERT_NO_FATAL_FAILURE(clickBack(plan.back));
  EXPECT_TRUE(target.shown) << "back " << plan.back << " turned up over both its cards";
  ASSERT_TRUE(settle());
  ASSERT_NO_FATAL_FAILURE(remove(plan.a, plan.partnerA));
  ASSERT_NO_FATAL_FAILURE(clickBack(plan.back));
  EXPECT_TRUE(target.shown) << "back " << plan.back << " turned up over card " << plan.b;
  ASSERT_TRUE(settle());
  EXPECT_FALSE(cardEdgeAt(grabTable(), left, top, false));
  ASSERT_NO_FATAL_FAILURE(remove(plan.b, plan.partnerB));
  ASSERT_NO_FATAL_FAILURE(clickBack(plan.back));
  EXPECT_FALSE(target.shown);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(cardEdgeAt(grabTable(), left, top, false))
      << "card " << int(mazzo[plan.back]) << " did not turn up at (" << left << ", " << top << ")";
}

TEST_F(Play, TheStockLaysThreeAtATimeAndStartsNewPasses) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  const auto& mazzo = sh.g.mazzo();
  const auto expectWaste = [&](const std::vector<int>& positions) {
    const Image s = grabTable();
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const int id = mazzo[positions[i]], px = 31 * int(i);
      EXPECT_TRUE(sh.card(id).shown && sh.card(id).left == px && sh.card(id).top == 0);
      EXPECT_TRUE(cardEdgeAt(s, px, 0, false)) << "stock position " << positions[i] << " is not laid at X " << px;
    }
    for (std::size_t i = positions.size(); i < 3; ++i)
      EXPECT_FALSE(cardEdgeAt(s, 31 * int(i), 0, false)) << "a card lies at X " << 31 * i;
  };

  // Four turns lay positions 29 to 40, three at a time; the fourth hides the
  // stock back. A ten laid on the way is removed.
  int removedAt = 0;
  for (int turn = 0; turn < 4; ++turn) {
    ASSERT_NO_FATAL_FAILURE(clickBack(0));
    ASSERT_TRUE(settle());
    const int first = 29 + 3 * turn;
    expectWaste({first, first + 1, first + 2});
    EXPECT_EQ(stockBackPlaced(grabTable()), turn < 3) << "turn " << turn + 1;
    for (int p = first; p < first + 3 && !removedAt; ++p)
      if (isTen(mazzo[p])) {
        ASSERT_NO_FATAL_FAILURE(clickCard(mazzo[p]));
        ASSERT_TRUE(settle());
        removedAt = p;
      }
  }
  ASSERT_NE(removedAt, 0) << "this deal's stock holds no ten";
  EXPECT_FALSE(sh.table().dorso[0].shown);
  EXPECT_TRUE(isPaleYellow(grabTable().at(410, 60))) << "the stock back did not go";

  // A press on the empty stock place shows the back again and clears the waste.
  ASSERT_NO_FATAL_FAILURE(clickTable(410, 60));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(stockBackPlaced(grabTable()));
  expectWaste({});

  // The new pass lays the first three cards still in play, passing over the ten.
  std::vector<int> inPlay;
  for (int p = 29; p <= 40; ++p)
    if (p != removedAt) inPlay.push_back(p);
  ASSERT_NO_FATAL_FAILURE(clickBack(0));
  ASSERT_TRUE(settle());
  expectWaste({inPlay[0], inPlay[1], inPlay[2]});

  // A press on the stock place just below the back clears the waste and keeps
  // the stock's position: the next turn goes on from there.
  ASSERT_NO_FATAL_FAILURE(clickTable(410, 112));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(stockBackPlaced(grabTable()));
  expectWaste({});
  ASSERT_NO_FATAL_FAILURE(clickBack(0));
  ASSERT_TRUE(settle());
  expectWaste({inPlay[3], inPlay[4], inPlay[5]});
}

}  // namespace
}  // namespace zelora::e2e
