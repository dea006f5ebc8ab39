/*
 * Drives the game on the fixture's hand-moved clock through a won deal and through new deals. It
 * checks the win screen's texts and its four-line OK button, and the pressed look that lasts a
 * tenth of a second before a press takes effect. It then checks the four-second spot and the
 * three-second splash before the next deal waits for a first card. Win adds a press at the
 * button's middle, WinScreen starts each test already on the win screen, and NewGame starts a
 * plain deal.
 */
#include "fixture.h"
#include "player.h"

namespace zelora::testing {
namespace {

struct Win : GameFixture {
  // Counts full passes through the stock by watching the back hide.
  int passes = 0;
  // (245, 335) is the middle of the OK button; the cases below count a press only strictly inside
  // x 170..320 and y 310..360.
  void pressOk(int button = kLeft) { pressTable(245, 335, button); }
};

TEST_F(Win, AWholeGameFromDealToTheNextDeal) {
  start(winnableOrder());
  Player player(g);
  // Records whether the stock back was ever hidden while the player moved; the loop ends when the
  // player has no move left.
  bool sawStockUsedUp = false;
  while (player.move()) sawStockUsedUp = sawStockUsedUp || !t().dorso[0].shown;
  ASSERT_EQ(g.phase(), Game::Phase::WinWait);
  EXPECT_TRUE(sawStockUsedUp) << "the stock was passed through more than once";
  // tolte reaches 22 on a win and stays 22 until the next deal starts waiting for its first card.
  EXPECT_EQ(g.tolte(), 22);
  for (int id = 1; id <= 40; ++id) EXPECT_FALSE(card(id).shown) << id;

  // The win screen: the congratulation, the OK button, no stock back.
  EXPECT_FALSE(t().dorso[0].shown);
  ASSERT_GE(t().printed.size(), 2u);
  // The congratulation is the second-last printed item and OK the last, so the size is asserted
  // before indexing from the end.
  const Printed& congrats = t().printed[t().printed.size() - 2];
  EXPECT_EQ(congrats.text, "CONGRATULAZIONI!");
  EXPECT_EQ(congrats.x, 142);
  EXPECT_EQ(congrats.y, 208);
  EXPECT_EQ(t().printed.back().text, "OK");
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(t().line[i].shown);
  EXPECT_EQ(t().line[1].colour, SysColour::WindowFrame);
  EXPECT_EQ(t().line[4].colour, SysColour::WindowBackground);

  // Sixty seconds without a press leave the phase unchanged: the win screen has no timeout.
  wait(60);
  EXPECT_EQ(g.phase(), Game::Phase::WinWait) << "waits for OK however long";
  // A right press counts too; the colours swap at once, but premuto reads -1 and the phase stays
  // WinWait until the look's tenth of a second is over.
  pressOk(kRight);  // any button
  EXPECT_EQ(t().line[1].colour, SysColour::WindowBackground) << "pressed look";
  EXPECT_EQ(t().line[3].colour, SysColour::WindowFrame);
  EXPECT_EQ(g.premuto(), -1);
  EXPECT_EQ(g.phase(), Game::Phase::WinWait) << "noticed only after the press look";
  // After 0.1 s the resting colours return and the press acts: the button lines go and only the
  // address is left printed under the spot.
  wait(0.1);
  EXPECT_EQ(t().line[1].colour, SysColour::WindowFrame);
  EXPECT_EQ(g.phase(), Game::Phase::SpotPause);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(t().line[i].shown);
  EXPECT_TRUE(t().spot.shown);
  EXPECT_FALSE(t().picture1.shown);
  ASSERT_EQ(t().printed.size(), 1u);
  EXPECT_EQ(t().printed[0].text, "www.brivandi.example");

  // A press anywhere on the spot records the address in host.urls.
  g.press(kRight, 100, 100);  // the spot opens the site, with any button
  EXPECT_EQ(host.urls, std::vector<std::string>{"www.brivandi.example"});
  // The spot lasts exactly 4 s: still up at 3.99, gone at 4.00.
  wait(3.99);
  EXPECT_TRUE(t().spot.shown);
  wait(0.01);
  EXPECT_FALSE(t().spot.shown);
  EXPECT_TRUE(t().picture1.shown);
  EXPECT_EQ(g.phase(), Game::Phase::Splash);
  EXPECT_EQ(g.tolte(), 22) << "still 22 during the next splash";
  // The splash lasts 3 s; then the counters, the state and the press looks are back to zero.
  wait(3);
  EXPECT_EQ(g.phase(), Game::Phase::WaitFirst);
  EXPECT_EQ(g.tolte(), 0);
  EXPECT_EQ(g.stato(), Game::Stato::Nothing);
  EXPECT_EQ(g.pressLooks(), 0u);
  EXPECT_TRUE(t().dorso[0].shown);
}

// ASSERT_TRUE in SetUp stops each test early if the player cannot win winnableOrder.
struct WinScreen : Win {
  void SetUp() override {
    start(winnableOrder());
    Player player(g);
    ASSERT_TRUE(player.playOut());
  }
};

// Edges are excluded: x 170 and 320, y 310 and 360 miss, while 171 and 319, 311 and 359 hit;
// points far off also miss, yet every press flashes the button.
TEST_F(WinScreen, OnlyAPressStrictlyInsideTheButtonCounts) {
  const struct {
    double x, y;
    bool counts;
  } cases[] = {{170, 335, false}, {320, 335, false}, {245, 310, false}, {245, 360, false},
               {171, 311, true},  {319, 359, true},  {100, 335, false}, {245, 250, false}};
  for (auto c : cases) {
    // premuto is cleared before the press, so g.premuto() != 0 reflects only this case's press.
    Position::premuto(g, false);
    pressTable(c.x, c.y);
    EXPECT_EQ(g.premuto() != 0, c.counts) << c.x << "," << c.y;
    EXPECT_EQ(t().line[2].colour, SysColour::WindowBackground) << "flashes either way";
    Position::premuto(g, false);  // keep the win screen up for the next case
    wait(0.1);
    EXPECT_EQ(t().line[2].colour, SysColour::WindowFrame);
    EXPECT_EQ(g.phase(), Game::Phase::WinWait);
  }
}

// A second press during the first press's look is counted as a second look, so pressLooks reads 2;
// both resolve within the same 0.1 s.
TEST_F(WinScreen, PressesDuringThePressLookNestAndTheStockPlaceFollows) {
  g.about_Click();
  pressTable(100, 335);
  pressTable(410, 60);  // during the look: the stock place, after its own look
  EXPECT_EQ(g.pressLooks(), 2u);
  EXPECT_TRUE(t().panel(Panel::Text4).shown) << "panels go only after the look";
  EXPECT_FALSE(t().dorso[0].shown);
  wait(0.1);
  EXPECT_EQ(g.pressLooks(), 0u);
  EXPECT_TRUE(t().dorso[0].shown) << "the stock place's branch showed the back";
  EXPECT_FALSE(t().panel(Panel::Text4).shown);
  EXPECT_EQ(t().line[1].colour, SysColour::WindowFrame) << "resting look at the end";
}

// Each case starts a press look, waits half of its 0.1 s, then starts a new deal; the dropped look
// must leave the next win's button at rest.
TEST_F(WinScreen, NextWinShowsTheRestingButtonAgain) {
  // A new deal drops a press look that still runs, with the pressed colours set.
  const struct {
    const char* how;
    void (*press)(Win&);
    void (*newDeal)(Win&);
  } cases[] = {
      {"New Game after OK", [](Win& w) { w.pressOk(); }, [](Win& w) { w.g.nuova_Click(); }},
      {"F2 after OK", [](Win& w) { w.pressOk(); }, [](Win& w) { w.g.Carta_KeyDown(1, kF2); }},
      {"F2 after a press beside OK", [](Win& w) { w.pressTable(100, 100); }, [](Win& w) { w.g.Carta_KeyDown(1, kF2); }},
      {"New Game after a press in the next splash",
       [](Win& w) {
         w.g.Carta_KeyDown(1, kF2);  // the next splash, tolte still 22
         w.pressTable(100, 200);
       },
       [](Win& w) { w.g.nuova_Click(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    c.press(*this);
    ASSERT_EQ(g.pressLooks(), 1u);
    ASSERT_EQ(t().line[1].colour, SysColour::WindowBackground);
    wait(0.05);
    c.newDeal(*this);
    EXPECT_EQ(g.pressLooks(), 0u);
    // The next deal is queued as winnableOrder so that the player can win it again.
    random.pushDeal(winnableOrder());
    // 4 s cover the spot and 3 s the splash; an F2 deal has no spot, so the first wait already
    // passes its splash.
    wait(4);
    wait(3);
    ASSERT_EQ(g.phase(), Game::Phase::WaitFirst);
    Player player(g);
    ASSERT_TRUE(player.playOut());
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(t().line[i].colour, SysColour::WindowFrame) << "line " << i;
    for (int i = 3; i <= 4; ++i) EXPECT_EQ(t().line[i].colour, SysColour::WindowBackground) << "line " << i;
  }
}

// New Game on the win screen removes the button and clears every printed text, unlike OK, which
// leaves the address printed.
TEST_F(WinScreen, NewGameDuringTheWinScreenHidesTheButton) {
  g.nuova_Click();
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(t().line[i].shown);
  EXPECT_TRUE(t().printed.empty());
  EXPECT_TRUE(t().spot.shown);
  EXPECT_EQ(g.phase(), Game::Phase::SpotPause);
}

struct NewGame : GameFixture {
  void SetUp() override { start(); }
  // Two bottom-row cards, neither a ten, that do not make ten.
  std::pair<int, int> wrongPair() const {
    for (int u = 22; u <= 28; ++u)
      for (int v = u + 1; v <= 28; ++v) {
        const int a = valcarta(g.mazzo()[u]), b = valcarta(g.mazzo()[v]);
        if (a != 10 && b != 10 && a + b != 10) return {g.mazzo()[u], g.mazzo()[v]};
      }
    ADD_FAILURE() << "no wrong pair in the bottom row";
    return {0, 0};
  }
};

// New Game parks all forty cards without hiding them, clears frames and tags, and holds the spot
// for 4 s before the splash.
TEST_F(NewGame, NewGameParksEverythingAndWaitsFourSeconds) {
  clickCard(22);
  g.nuova_Click();
  EXPECT_TRUE(t().printed.empty());
  for (int id = 1; id <= 40; ++id) {
    EXPECT_TRUE(Table::parked(card(id))) << id;
    EXPECT_FALSE(card(id).frame);
    EXPECT_EQ(card(id).tag, "");
  }
  EXPECT_TRUE(card(23).shown) << "parked, not hidden";
  EXPECT_TRUE(t().spot.shown);
  wait(3.99);
  EXPECT_EQ(g.phase(), Game::Phase::SpotPause);
  wait(0.01);
  EXPECT_EQ(g.phase(), Game::Phase::Splash);
  EXPECT_FALSE(t().spot.shown);
}

// F2 skips the spot: the splash comes at once, a card stays on the table and only the address is
// printed.
TEST_F(NewGame, F2DealsAtOnceWithCardsLeftOnTheTable) {
  g.Carta_KeyDown(22, 112);  // F1: nothing
  EXPECT_EQ(g.phase(), Game::Phase::WaitFirst);
  g.Carta_KeyDown(22, kF2);
  EXPECT_EQ(g.phase(), Game::Phase::Splash);
  EXPECT_TRUE(onTable(card(22)));
  EXPECT_EQ(t().printed.size(), 1u) << "cleared, then the address again";
}

// Whatever is running, a new deal replaces it: nothing of it acts afterwards.
TEST_F(NewGame, ANewDealSupersedesEveryWaitAndPause) {
  enum How { Menu, F2 };
  struct Case {
    const char* during;
    void (*setUp)(NewGame&);
  };
  const Case cases[] = {
      {"a pending pair", [](NewGame& f) { f.clickCard(f.idAt(22)); }},
      {"a failed pair's pause",
       [](NewGame& f) {
         auto [a, b] = f.wrongPair();
         f.clickCard(a), f.clickCard(b);
         ASSERT_EQ(f.g.phase(), Game::Phase::PairPause);
       }},
      {"the splash", [](NewGame& f) { f.g.Carta_KeyDown(1, kF2); }},
      {"the spot of a new game", [](NewGame& f) { f.g.nuova_Click(); }},
      {"a press look", [](NewGame& f) { Position::tolte(f.g, 22), f.pressTable(499, 399); }},  // beside a spot left up
  };
  // Every case runs once with the menu and once with F2, each from a fresh WaitFirst reached by F2
  // and 3 s of splash.
  for (How how : {Menu, F2}) {
    for (const Case& c : cases) {
      g.Carta_KeyDown(1, kF2);
      wait(3);
      ASSERT_EQ(g.phase(), Game::Phase::WaitFirst);
      c.setUp(*this);
      // generation must grow with every new deal, whatever was pending.
      const auto gen = g.generation();
      how == Menu ? g.nuova_Click() : g.Carta_KeyDown(1, kF2);
      EXPECT_GT(g.generation(), gen) << c.during;
      EXPECT_EQ(g.pressLooks(), 0u) << c.during;
      // host.plays must not change from here on, so nothing left over from the old game plays a
      // sound.
      const int plays = host.plays;
      // Frames left by the old game must not change after the new one starts.
      std::vector<bool> frames;
      for (int id = 1; id <= 40; ++id) frames.push_back(card(id).frame);
      // The menu path waits out the 4 s spot to reach the splash; F2 is already in it.
      wait(how == Menu ? 4 : 0);
      // Checks the frames every 0.1 s for up to 40 steps, which is 4 s, stopping as soon as the
      // splash ends.
      for (int k = 0; k < 40; ++k) {
        if (g.phase() != Game::Phase::Splash) break;
        for (int id = 1; id <= 40; ++id) ASSERT_EQ(card(id).frame, frames[id - 1]) << c.during;
        wait(0.1);
      }
      EXPECT_EQ(g.phase(), Game::Phase::WaitFirst) << c.during;
      EXPECT_EQ(g.stato(), Game::Stato::Nothing) << c.during;
      EXPECT_EQ(g.tolte(), 0) << c.during;
      EXPECT_EQ(host.plays, plays) << c.during;
    }
  }
}

// Every third round uses the menu and the rest use F2; odd rounds also leave a press look running,
// and no round may pile up looks or printed texts.
TEST_F(NewGame, TenThousandNewGamesPileNothingUp) {
  for (int i = 0; i < 10000; ++i) {
    if (i % 3 == 0) {
      g.nuova_Click();
    } else {
      g.Carta_KeyDown(1, kF2);
    }
    if (i % 2) {
      Position::tolte(g, 22);  // keep a press look running underneath
      pressTable(499, 399);    // bare table beside the spot too
    }
    ASSERT_LE(g.pressLooks(), 1u);
    ASSERT_LE(t().printed.size(), 1u);
  }
  // The last round, i = 9999, is a multiple of 3, so it came from the menu: its spot's end deals
  // once more, giving 1 + 10000 + 1 generations.
  wait(4);
  wait(3);
  EXPECT_EQ(g.phase(), Game::Phase::WaitFirst);
  EXPECT_EQ(g.pressLooks(), 0u);
  // the first deal, one per new game, and the deal after the last New Game's spot
  EXPECT_EQ(g.generation(), 1u + 10000u + 1u);
}

}  // namespace
}  // namespace zelora::testing
