// The menus and the course of games: help panels, the sound switch, a whole
// game won to the next deal, and new deals in the middle of things.
#include <X11/keysym.h>

#include <thread>

#include "fixture.h"

namespace zelora::e2e {
namespace {

using Flow = E2E;

// Share of white pixels in a rectangle of the table.
double whiteShare(const Image& s, int x0, int y0, int x1, int y1) {
  int white = 0, all = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2, ++all) white += isCardWhite(s.at(x, y));
  return double(white) / all;
}

int blackCount(const Image& s, int x0, int y0, int x1, int y1) {
  int black = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) black += isBlack(s.at(x, y));
  return black;
}

// The rules panels lie at (0, 0), 301 x 231; the about box at (50, 0), 226 x 81.
constexpr int kBareX = 470, kBareY = 250;  // a point of the table that nothing covers

TEST_F(Flow, HelpPanelsAndTheSoundSwitch) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  // Help, Istruzioni, Italiano: the first item of the submenu.
  ASSERT_TRUE(openMenu({XK_Alt_L, XK_h}, "Alt+H"));
  ASSERT_TRUE(menuKey(XK_Right, "Right into Istruzioni"));
  keys({XK_Return}, "Return on Italiano");
  sh.g.regole_italiano_Click();
  ASSERT_TRUE(waitMenusClosed("Italiano"));
  ASSERT_TRUE(settle());
  const Image italian = grabTable().crop(0, 0, 301, 231);

  // Help, Istruzioni, English: over the Italian panel.
  ASSERT_TRUE(openMenu({XK_Alt_L, XK_h}, "Alt+H"));
  ASSERT_TRUE(menuKey(XK_Right, "Right into Istruzioni"));
  ASSERT_TRUE(menuKey(XK_Down, "Down to English"));
  keys({XK_Return}, "Return on English");
  sh.g.english_Click();
  ASSERT_TRUE(waitMenusClosed("English"));
  ASSERT_TRUE(settle());
  // (The two panels differ only in their text, which the table check does not read.)
  const auto showsItalian = [&](const Image& s) { return s.crop(0, 0, 301, 231).differenceFrom(italian) < 0.01; };
  EXPECT_TRUE(waitFor([&](const Image& s) { return s.crop(0, 0, 301, 231).differenceFrom(italian) > 0.05; }, 2.0,
                      "English rules over the Italian ones"));

  // A click on the English panel hides it and uncovers the Italian one.
  click(kLeft, 150, 120, "the English panel");
  EXPECT_TRUE(waitFor(showsItalian, 2.0, "Italian rules uncovered"));
  ASSERT_TRUE(settle());

  // A click on the bare table hides it too.
  ASSERT_NO_FATAL_FAILURE(clickTable(kBareX, kBareY));
  ASSERT_TRUE(settle());
  EXPECT_LT(whiteShare(grabTable(), 4, 4, 280, 226), 0.3) << "a rules panel is still shown";

  // Help, About (on the screen and in the shadow game): the about box,
  // hidden by a click on the table.
  const auto openAbout = [&] {
    ASSERT_TRUE(openMenu({XK_Alt_L, XK_h}, "Alt+H"));
    ASSERT_TRUE(menuKey(XK_Down, "Down to About"));
    keys({XK_Return}, "Return on About");
    sh.g.about_Click();
    ASSERT_TRUE(waitMenusClosed("About"));
    ASSERT_TRUE(settle());
  };
  ASSERT_NO_FATAL_FAILURE(openAbout());
  EXPECT_GT(whiteShare(grabTable(), 54, 4, 272, 78), 0.6) << "no about box at (50, 0)";
  ASSERT_NO_FATAL_FAILURE(clickTable(kBareX, kBareY));
  ASSERT_TRUE(settle());
  EXPECT_LT(whiteShare(grabTable(), 54, 4, 272, 78), 0.3) << "the about box is still shown";

  // About again, then a click on a card hides it (and frames the card); the
  // same card again takes the frame away.
  ASSERT_NO_FATAL_FAILURE(openAbout());
  const auto pair = findPair(true);
  ASSERT_TRUE(pair);
  ASSERT_NO_FATAL_FAILURE(clickCard(pair->first));
  EXPECT_FALSE(sh.table().panel(Panel::Text4).shown);
  ASSERT_TRUE(settle());
  ASSERT_NO_FATAL_FAILURE(clickCard(pair->first));
  ASSERT_TRUE(settle());

  // Opzioni, Suoni: the check mark goes off and on again by keyboard, and the
  // game goes on meanwhile.
  const auto on = openMenu({XK_Alt_L, XK_o}, "Alt+O");
  ASSERT_TRUE(on);
  ASSERT_TRUE(closeMenus());
  // Opzioni, Suoni (on the screen and in the shadow game).
  const auto toggleSuoni = [&] {
    ASSERT_TRUE(openMenu({XK_Alt_L, XK_o}, "Alt+O"));
    keys({XK_Return}, "Return on Suoni");
    sh.g.suoni_Click();
    ASSERT_TRUE(waitMenusClosed("Suoni"));
  };
  ASSERT_NO_FATAL_FAILURE(toggleSuoni());
  const auto off = openMenu({XK_Alt_L, XK_o}, "Alt+O");
  ASSERT_TRUE(off);
  EXPECT_GT(off->countDifferent(*on), 10) << "the check mark of Suoni did not change";
  ASSERT_TRUE(closeMenus());
  EXPECT_FALSE(sh.table().suoni);

  ASSERT_NO_FATAL_FAILURE(clickCard(pair->first));
  ASSERT_NO_FATAL_FAILURE(clickCard(pair->second));
  EXPECT_FALSE(sh.card(pair->first).shown || sh.card(pair->second).shown);
  ASSERT_TRUE(settle()) << "the game did not go on with the sound off";

  ASSERT_NO_FATAL_FAILURE(toggleSuoni());
  const auto again = openMenu({XK_Alt_L, XK_o}, "Alt+O");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->countDifferent(*on), 0) << "the check mark of Suoni did not come back";
  ASSERT_TRUE(closeMenus());
  ASSERT_TRUE(settle());
}

// Polls the OK button's bottom and top edges for the pressed look (bottom
// white, top black), which lasts a tenth of a second.
bool sawPressedLook(XSession& x, int originX, int originY) {
  // The table's place, read once: the look lasts only a tenth of a second.
  Deadline deadline(x.program(), 1.0);
  while (!deadline.passed()) {
    const Image bottom = x.grab(originX + 200, originY + 360, 90, 1), top = x.grab(originX + 200, originY + 310, 90, 1);
    bool pressed = true;
    for (int k = 0; k < 90; k += 10) pressed = pressed && isCardWhite(bottom.at(k, 0)) && isBlack(top.at(k, 0));
    if (pressed) return true;
  }
  return false;
}

TEST_F(Flow, AWholeGameWonThenOkTheSpotAndTheNextDeal) {
  {
    // The plain player wins this seed's first deal; see that on a game of its own.
    Shadow trial;
    trial.g.Form_Resize(false);
    trial.g.activated();
    trial.wait(3.0);
    zelora::autoplay::Player p(trial.g);
    ASSERT_TRUE(p.playOut()) << "the plain player does not win the first deal of seed " << ZELORA_FIXED_SEED
                             << "; choose a ZELORA_FIXED_SEED whose first deal it wins";
  }
  ASSERT_NO_FATAL_FAILURE(startGame());
  ASSERT_TRUE(play([&] { return sh.g.phase() == Game::Phase::WinWait; }));
  ASSERT_EQ(sh.g.phase(), Game::Phase::WinWait);
  EXPECT_EQ(sh.g.tolte(), 22);

  // The win screen: the congratulation, the OK button at rest (light top and
  // left, dark bottom and right), the five lucky numbers uncovered, and the
  // stock's field bare.
  Image s = grabTable();
  EXPECT_GE(blackCount(s, 142, 208, 300, 230), 60) << "no CONGRATULAZIONI! at (142, 208)";
  EXPECT_GE(blackCount(s, 225, 322, 250, 344), 8) << "no OK at (225, 322)";
  for (int k = 175; k <= 315; k += 10) {
    EXPECT_TRUE(isBlack(s.at(k, 360))) << "bottom edge at x " << k;
    EXPECT_TRUE(isCardWhite(s.at(k, 310))) << "top edge at x " << k;
  }
  for (int k = 315; k <= 355; k += 10) {
    EXPECT_TRUE(isBlack(s.at(320, k))) << "right edge at y " << k;
    EXPECT_TRUE(isCardWhite(s.at(170, k))) << "left edge at y " << k;
  }
  for (auto [nx, ny] : {std::pair{200, 60}, {270, 60}, {163, 115}, {233, 115}, {303, 115}})
    EXPECT_GE(blackCount(s, nx, ny, nx + 40, ny + 22), 8) << "no lucky number at (" << nx << ", " << ny << ")";
  EXPECT_TRUE(isPaleYellow(s.at(410, 60))) << "the stock back is shown on the win screen";

  // A press beside the button flashes its pressed look and leaves the win screen.
  locate();
  click(kLeft, 100, 380, "the table beside the OK button");
  EXPECT_TRUE(sawPressedLook(x, originX, originY)) << "the button did not flash";
  sh.wait(0.1);
  ASSERT_EQ(sh.g.phase(), Game::Phase::WinWait);
  ASSERT_TRUE(settle());

  // OK: the pressed look, then the spot for 4 seconds, then the next deal's
  // 3-second splash and its layout.
  const auto pressed = Clock::now();
  locate();
  click(kLeft, 245, 335, "the OK button");
  EXPECT_TRUE(sawPressedLook(x, originX, originY)) << "the button did not look pressed";
  sh.wait(0.1);
  ASSERT_EQ(sh.g.phase(), Game::Phase::SpotPause);
  Clock::time_point spotSeen, splashSeen2, layoutSeen2;
  ASSERT_TRUE(settle(2.0, &spotSeen)) << "no spot after OK";
  sh.wait(4.0);
  ASSERT_EQ(sh.g.phase(), Game::Phase::Splash);
  ASSERT_TRUE(settle(6.0, &splashSeen2)) << "no splash after the spot";
  EXPECT_GE(secondsBetween(pressed, splashSeen2), 4.05) << "the spot lasted less than 4 s";
  EXPECT_LE(secondsBetween(spotSeen, splashSeen2), 5.5) << "the spot lasted much more than 4 s";
  sh.wait(3.0);
  ASSERT_EQ(sh.g.phase(), Game::Phase::WaitFirst);
  ASSERT_TRUE(settle(6.0, &layoutSeen2)) << "no second deal";
  EXPECT_GE(secondsBetween(pressed, layoutSeen2), 7.05);
  EXPECT_GE(secondsBetween(splashSeen2, layoutSeen2), 2.5);

  // The next deal is the one the shadow dealt: a move of the player works on it.
  ASSERT_TRUE(play([&] { return sh.g.tolte() >= 1; }));
  EXPECT_EQ(sh.g.tolte(), 1);
}

TEST_F(Flow, NewGameMidPairAndF2DuringThePause) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  const auto removePair = [&](const char* when) {
    const auto pair = findPair(true);
    ASSERT_TRUE(pair) << "no open pair " << when;
    ASSERT_NO_FATAL_FAILURE(clickCard(pair->first));
    ASSERT_NO_FATAL_FAILURE(clickCard(pair->second));
    EXPECT_FALSE(sh.card(pair->first).shown || sh.card(pair->second).shown);
    ASSERT_TRUE(settle()) << "the pair " << when << " did not go";
  };
  // The spot, then a splash and a layout, with their lengths.
  const auto newDeal = [&](Clock::time_point asked, const char* how) {
    ASSERT_EQ(sh.g.phase(), Game::Phase::SpotPause);
    ASSERT_TRUE(settle(2.0)) << "no spot after " << how;
    sh.wait(4.0);
    Clock::time_point splash;
    ASSERT_TRUE(settle(6.0, &splash)) << "no splash after " << how;
    EXPECT_GE(secondsBetween(asked, splash), 3.95) << "the spot lasted less than 4 s after " << how;
    sh.wait(3.0);
    ASSERT_EQ(sh.g.phase(), Game::Phase::WaitFirst);
    ASSERT_TRUE(settle(6.0)) << "no new layout after " << how;
  };

  // A first card chosen, then Partita, Nuova partita (its first item).
  const auto first = findPair(true);
  ASSERT_TRUE(first);
  ASSERT_NO_FATAL_FAILURE(clickCard(first->first));
  ASSERT_TRUE(settle());
  ASSERT_TRUE(openMenu({XK_Alt_L, XK_p}, "Alt+P"));
  keys({XK_Return}, "Return on Nuova partita");
  const auto asked = Clock::now();
  sh.g.nuova_Click();
  ASSERT_NO_FATAL_FAILURE(newDeal(asked, "Nuova partita"));
  // Nothing is pending in the new game: its first pair goes at once.
  ASSERT_NO_FATAL_FAILURE(removePair("after Nuova partita"));

  // A wrong pair, and F2 during its one-second pause.
  const auto wrong = findPair(false);
  ASSERT_TRUE(wrong);
  ASSERT_NO_FATAL_FAILURE(clickCard(wrong->first));
  ASSERT_NO_FATAL_FAILURE(clickCard(wrong->second));
  ASSERT_EQ(sh.g.phase(), Game::Phase::PairPause);
  ASSERT_TRUE(settle(0.8));
  keys({XK_F2}, "F2 during the pause");
  const auto askedF2 = Clock::now();
  sh.g.nuova_Click();
  ASSERT_NO_FATAL_FAILURE(newDeal(askedF2, "F2"));
  ASSERT_NO_FATAL_FAILURE(removePair("after F2"));
  // Nothing of the abandoned pause acts later.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  lastAction = "a wait after the pair";
  ASSERT_TRUE(settle(0.5));
}

}  // namespace
}  // namespace zelora::e2e
