// The window on the screen, the splash, the first layout, and the ways out.
#include <X11/keysym.h>
#include <sys/wait.h>

#include <cmath>
#include <thread>

#include "fixture.h"

namespace zelora::e2e {
namespace {

using TheWindow = E2E;

// Pixels of a back's upper strip (which the next row leaves uncovered) that
// differ from the reference back.
long backStripMismatches(const Image& s, const Image& ref, int left, int top, int rows) {
  long bad = 0;
  for (int dy = 4; dy < rows; ++dy)
    for (int dx = 4; dx < kBackW - 4; ++dx) {
      const Rgb want = ref.at(dx, dy);
      if (!near(s.at(left + dx, top + dy), want.r, want.g, want.b, 40)) ++bad;
    }
  return bad;
}

TEST_F(TheWindow, CentredFixedCaptionedThenSplashThenLayout) {
  ASSERT_NO_FATAL_FAILURE(startGame());

  // The window (found as the program's own): its caption, 500 pixels wide, the table's
  // 400 rows under a menu bar, fixed in size, its frame centred on the screen.
  EXPECT_EQ(box.name, kCaption);
  EXPECT_EQ(box.width, kTableW);
  const int menuBar = box.height - kTableH;
  EXPECT_GE(menuBar, 12) << "no room for the menu bar above the table";
  EXPECT_LE(menuBar, 60);
  ASSERT_TRUE(box.haveMinMax) << "the window gives no minimum and maximum size";
  EXPECT_EQ(box.minW, box.width);
  EXPECT_EQ(box.maxW, box.width);
  EXPECT_EQ(box.minH, box.height);
  EXPECT_EQ(box.maxH, box.height);
  ASSERT_TRUE(box.haveExtents) << "openbox set no frame extents";
  EXPECT_NEAR(box.frameX(), (XSession::kScreenW - box.frameW()) / 2.0, 1.0) << "the window is not centred";
  EXPECT_NEAR(box.frameY(), (XSession::kScreenH - box.frameH()) / 2.0, 1.0) << "the window is not centred";

  // The splash, mint green, centred in the table (230 x 214 at (135, 93)),
  // with the stock's field bare beside it: its dark edge at x 379 and y 8 pins
  // the table's corner under the menu bar to the pixel.
  const Image& s = splashShot;
  for (auto [px, py] : {std::pair{145, 103}, {355, 103}, {145, 293}, {250, 100}, {140, 200}})
    EXPECT_TRUE(isMint(s.at(px, py))) << "splash at (" << px << ", " << py << ")";
  for (auto [px, py] : {std::pair{131, 200}, {369, 200}, {250, 89}, {250, 310}})
    EXPECT_FALSE(isMint(s.at(px, py))) << "splash reaches (" << px << ", " << py << ")";
  EXPECT_TRUE(isBlack(s.at(379, 60)) && !isBlack(s.at(378, 60))) << "the field's left edge is not at x 379";
  EXPECT_TRUE(isBlack(s.at(410, 8)) && !isBlack(s.at(410, 7))) << "the field's top edge is not at y 8";
  EXPECT_TRUE(isPaleYellow(s.at(383, 60)) && isBlack(s.at(382, 60)));
  EXPECT_TRUE(isPaleYellow(s.at(410, 11)) && isBlack(s.at(410, 10)));

  // The layout, at the places the rules give, checked straight from the picture.
  const Image t = grabTable();
  EXPECT_TRUE(stockBackPlaced(t)) << "the stock back is not at (380, 9)";
  EXPECT_EQ(backStripMismatches(t, back, 380, 9, kBackH - 4), 0);
  int backsSeen = 0;
  for (int row = 1, p = 1; row <= 6; ++row)
    for (int k = 1; k <= row; ++k, ++p) {
      const double left = 250 - 67 * (row / 2.0 - k + 1), top = 43.0 * (row - 1);
      // Each row leaves the upper 43 rows of the one above uncovered; the
      // bottom row of cards leaves 72 rows of row 6.
      const long bad = backStripMismatches(t, back, whole(left), int(top), row == 6 ? 70 : 42);
      EXPECT_EQ(bad, 0) << "back " << p << " of row " << row << " is not at (" << left << ", " << top << ")";
      backsSeen += bad == 0;
    }
  EXPECT_EQ(backsSeen, 21);
  for (int k = 0; k < 7; ++k) {
    const int left = 26 + 65 * k;
    for (int y = 320; y <= 380; y += 5) {
      ASSERT_TRUE(isBlack(t.at(left, y)) && isBlack(t.at(left + 61, y)))
          << "bottom-row card " << k + 1 << " has no edges at x " << left << " and " << left + 61 << ", y " << y;
      ASSERT_FALSE(isBlack(t.at(left - 1, y)) || isBlack(t.at(left + 62, y)))
          << "bottom-row card " << k + 1 << " is wider than its place at y " << y;
    }
  }

  // The lucky numbers are printed beneath the backs, which cover them whole.
  const TopMap map(sh.table());
  const std::pair<int, int> numbers[] = {{200, 60}, {270, 60}, {163, 115}, {233, 115}, {303, 115}};
  int printed = 0;
  for (const Printed& p : sh.table().printed) {
    if (p.rgb != 0) continue;
    ASSERT_LT(printed, 5);
    EXPECT_EQ(whole(p.x), numbers[printed].first);
    EXPECT_EQ(whole(p.y), numbers[printed].second);
    ++printed;
  }
  EXPECT_EQ(printed, 5);
  for (auto [nx, ny] : numbers) {
    long bad = 0, seen = 0;
    for (int y = ny; y < ny + 24; ++y)
      for (int px = nx; px < nx + 40; ++px) {
        const TopMap::Item* top = map.at(px, y);
        ASSERT_TRUE(top && top->kind == TopMap::Back) << "(" << px << ", " << y << ") is not under a back";
        const int dx = px - top->x, dy = y - top->y;
        if (dx < 4 || dy < 4 || dx >= kBackW - 4 || dy >= kBackH - 4) continue;  // rounded corners
        const Rgb want = back.at(dx, dy);
        ++seen;
        bad += !near(t.at(px, y), want.r, want.g, want.b, 40);
      }
    EXPECT_GT(seen, 700);
    EXPECT_LE(bad, 2) << "the lucky number at (" << nx << ", " << ny << ") shows through the backs";
  }

  // Dragging the title bar does not move the window for good: it comes back
  // to the centre, its size unchanged.
  const int grabX = box.frameX() + box.frameW() / 2 - 80, grabY = box.frameY() + int(box.frameTop) / 2;
  x.moveTo(grabX, grabY);
  x.button(1, true);
  for (int step = 1; step <= 10; ++step) {
    x.moveTo(grabX + 12 * step, grabY + 6 * step);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  x.button(1, false);
  const auto centred = [](const WindowBox& b) {
    return std::abs(b.frameX() - (XSession::kScreenW - b.frameW()) / 2.0) <= 1.0 &&
           std::abs(b.frameY() - (XSession::kScreenH - b.frameH()) / 2.0) <= 1.0;
  };
  Deadline deadline(x.program(), 3.0);
  std::optional<WindowBox> now;
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    now = x.describe(box.client);
  } while (!deadline.passed() && (!now || !centred(*now)));
  ASSERT_TRUE(now);
  EXPECT_TRUE(centred(*now)) << "after a drag of its title bar the window's frame stays at (" << now->frameX() << ", "
                             << now->frameY() << ")";
  EXPECT_EQ(now->width, kTableW);
  EXPECT_EQ(now->height, box.height);
  lastAction = "the drag of the title bar";
  EXPECT_TRUE(settle());
}

TEST_F(TheWindow, SwitchingToAnotherWindowAndBackKeepsTheGame) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  const auto pair = findPair(true);
  ASSERT_TRUE(pair);
  ASSERT_NO_FATAL_FAILURE(clickCard(pair->first));  // chosen and framed
  ASSERT_TRUE(settle());

  // Another program's window takes the focus, as a browser opened by the logo does.
  ASSERT_EQ(x.activeWindow(), box.client) << "the game's window is not the active one to begin with";
  const auto other = x.openOtherWindow(5.0);
  ASSERT_TRUE(other) << "the other window was not framed";
  ASSERT_TRUE(x.activate(*other, 3.0)) << "the other window did not take the focus";
  // Qt lets a focus change settle before it deactivates a window.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  // Back to the game, as a task bar or alt-tab does: the same game, the same choice.
  ASSERT_TRUE(x.activate(box.client, 3.0)) << "the game's window was not activated again";
  lastAction = "switching to another window and back";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(settle());
  ASSERT_NO_FATAL_FAILURE(clickCard(pair->second));
  lastAction = "the pair after switching back";
  EXPECT_TRUE(settle());
  EXPECT_EQ(sh.g.tolte(), 1);
}

TEST_F(TheWindow, EsciAndClosingTheWindowEndTheProgramAtOnce) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  // Esci in the middle of a pair: Partita is opened with Alt+P, Esci is its second item.
  for (int id = 1; id <= kCards; ++id)
    if (valcarta(std::uint8_t(id)) != 10 && pointOf({Target::Card, id}, sh.card(id))) {
      ASSERT_NO_FATAL_FAILURE(clickCard(id));
      break;
    }
  ASSERT_TRUE(settle());
  ASSERT_TRUE(openMenu({XK_Alt_L, XK_p}, "Alt+P"));
  ASSERT_TRUE(menuKey(XK_Down, "Down to Esci"));
  keys({XK_Return}, "Return on Esci");
  const auto t0 = Clock::now();
  auto status = x.program().waitExit(3.0);
  ASSERT_TRUE(status) << "the program still runs 3 s after Esci";
  EXPECT_LE(secondsBetween(t0, Clock::now()), 1.0) << "Esci did not end the program at once";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;

  // Again, closing the window through openbox (Alt+F4) during the first splash.
  std::string error;
  ASSERT_TRUE(x.launch(ZELORA_PROGRAM, error)) << error;
  ASSERT_NO_FATAL_FAILURE(findProgramWindow());
  lastAction = "the second start";
  ASSERT_TRUE(waitFor([](const Image& s) { return isMint(s.at(145, 103)) && isMint(s.at(355, 293)); }, 5.0,
                      "splash of the second start"));
  keys({XK_Alt_L, XK_F4}, "Alt+F4");
  const auto t1 = Clock::now();
  status = x.program().waitExit(3.0);
  ASSERT_TRUE(status) << "the program still runs 3 s after its window was closed";
  EXPECT_LE(secondsBetween(t1, Clock::now()), 1.0) << "closing the window did not end the program at once";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
}

}  // namespace
}  // namespace zelora::e2e
