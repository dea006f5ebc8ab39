/*
 * Implements the E2E fixture: every look at the screen first relocates the window and the table
 * inside it, and the polling helpers grab the table every 10 ms until a predicate, or checkTable
 * against the shadow's table, holds. Each click goes to the X session and then to the shadow game.
 * On failure the pollers save the picture and report lastAction, which click, keys and the
 * player's hook set before acting. startGame must run first: it launches the program, waits for it
 * to centre, times the splash and captures the card back that later settle calls compare against.
 */
#include "fixture.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <thread>

namespace zelora::e2e {

namespace {

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Words for failure messages; back index 0 is named the stock back.
std::string describe(Target t) {
  switch (t.kind) {
    case Target::Card:
      return "card " + std::to_string(t.index);
    case Target::Back:
      return t.index == 0 ? "the stock back" : "back " + std::to_string(t.index);
    case Target::Logo:
      return "the logo";
    case Target::Spot:
      return "the spot";
    case Target::PanelHit:
      return "panel " + std::to_string(t.index);
    case Target::Bare:
      return "the bare table";
    default:
      return "nothing";
  }
}

// "Suite.Name" of the running test, or "e2e" outside one; it names the saved picture files.
std::string testName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return info ? std::string(info->test_suite_name()) + "." + info->name() : "e2e";
}

}  // namespace

void E2E::SetUp() {
  std::string error;
  ASSERT_TRUE(x.start(error)) << error;
}

// Only failed tests save the whole screen, if a display exists, and print the session's report.
void E2E::TearDown() {
  if (!HasFailure()) return;
  const std::string file = "e2e-failure-" + testName() + "-screen.ppm";
  if (x.display()) x.grab(0, 0, XSession::kScreenW, XSession::kScreenH).writePpm(file);
  std::cerr << "Screen saved as " << file << ".\n" << x.report() << "\n";
}

// The table fills the bottom of the client area, so its top lies kTableH rows above the client's
// bottom edge and anything above it is skipped; if describe fails, the last box and origin are
// kept.
void E2E::locate() {
  const auto b = x.describe(box.client);
  if (!b) return;
  box = *b;
  originX = box.x;
  originY = box.y + box.height - kTableH;
}

Image E2E::grabTable() {
  locate();
  return x.grab(originX, originY, kTableW, kTableH);
}

Image E2E::grabMenuArea() {
  locate();
  // The menu area is 260 pixels wide and runs from the client's top down to 90 rows into the
  // table.
  return x.grab(box.x, box.y, 260, box.height - kTableH + 90);
}

// The time is read before the grab, so *when is no later than the picture that matched.
bool E2E::waitFor(const std::function<bool(const Image&)>& ok, double timeout, const std::string& what,
                  Clock::time_point* when) {
  Deadline deadline(x.program(), timeout);
  for (;;) {
    const auto t = Clock::now();
    const Image shot = grabTable();
    if (ok(shot)) {
      if (when) *when = t;
      return true;
    }
    if (deadline.passed()) {
      const std::string file = "e2e-failure-" + testName() + "-table.ppm";
      shot.writePpm(file);
      ADD_FAILURE() << "no " << what << " within " << timeout << " s after " << lastAction << " (table saved as "
                    << file << ")";
      return false;
    }
    sleepMs(10);
  }
}

// Reports at most the first 12 problems, and whether the program is still running.
bool E2E::settle(double timeout, Clock::time_point* when) {
  Deadline deadline(x.program(), timeout);
  std::vector<std::string> problems;
  for (;;) {
    const auto t = Clock::now();
    const Image shot = grabTable();
    problems = checkTable(shot, sh.table(), back);
    if (problems.empty()) {
      if (when) *when = t;
      return true;
    }
    if (deadline.passed()) {
      const std::string file = "e2e-failure-" + testName() + "-table.ppm";
      shot.writePpm(file);
      std::ostringstream o;
      for (std::size_t i = 0; i < problems.size() && i < 12; ++i) o << "\n  " << problems[i];
      ADD_FAILURE() << "the screen does not show the game's state " << timeout << " s after " << lastAction
                    << " (table saved as " << file << ", program " << (x.program().running() ? "running" : "gone")
                    << "):" << o.str();
      return false;
    }
    sleepMs(10);
  }
}

// The shadow deals its first splash before the launch; its manual clock is moved only by sh.wait,
// while the program keeps its own time.
void E2E::startGame() {
  sh.g.Form_Resize(false);
  sh.g.activated();  // the first deal: its splash
  std::string error;
  launched = Clock::now();
  lastAction = "the start";
  ASSERT_TRUE(x.launch(ZELORA_PROGRAM, error)) << error;
  ASSERT_NO_FATAL_FAILURE(findProgramWindow());
  // The window test checks that the window is centred; every test needs its
  // table wholly on the screen.
  ASSERT_TRUE(originX >= 0 && originY >= 0 && originX + kTableW <= XSession::kScreenW &&
              originY + kTableH <= XSession::kScreenH)
      << "the window is not centred: its frame is at (" << box.frameX() << ", " << box.frameY() << "), " << box.frameW()
      << " x " << box.frameH() << ", not at (" << (XSession::kScreenW - box.frameW()) / 2 << ", "
      << (XSession::kScreenH - box.frameH()) / 2 << "), and the table lies partly off the screen";

  ASSERT_TRUE(settle(5.0, &splashSeen)) << "the first splash";
  splashShot = grabTable();
  sh.wait(3.0);
  ASSERT_EQ(sh.g.phase(), Game::Phase::WaitFirst);
  // The stock back shows with the layout; it is the picture of every back.
  std::string why;
  // Waits up to 7 s for the stock back to be pinned by its field and to look like a back, keeping
  // the reason for a miss in why.
  ASSERT_TRUE(
      waitFor([&](const Image& s) { return stockBackPlaced(s) && looksLikeBack(s.crop(380, 9, kBackW, kBackH), why); },
              7.0, "stock back at (380, 9) after the splash", &layoutSeen))
      << why;
  // This crop becomes the back picture that checkTable compares against in every later settle.
  back = grabTable().crop(380, 9, kBackW, kBackH);
  ASSERT_TRUE(settle(3.0)) << "the first layout";
  // The splash lasts 3 seconds: it cannot end before 3 s after the start, and
  // it ends soon after 3 s from when it was first seen.
  EXPECT_GE(secondsBetween(launched, layoutSeen), 2.95) << "the splash ended early";
  EXPECT_LE(secondsBetween(splashSeen, layoutSeen), 4.5) << "the splash lasted too long";
}

void E2E::findProgramWindow() {
  // Waits up to 20 s for a window of the program's process.
  auto found = x.findWindowOf(x.program().pid(), 20.0);
  ASSERT_TRUE(found) << "the program shows no window";
  box = *found;
  // The window centres itself once it is active: wait until it is centred and
  // keeps still (or give up after a while and let the checks tell).
  const auto centred = [](const WindowBox& b) {
    // Centred means within one pixel of the screen's centre on each axis, the frame's size
    // included.
    return std::abs(b.frameX() - (XSession::kScreenW - b.frameW()) / 2.0) <= 1.0 &&
           std::abs(b.frameY() - (XSession::kScreenH - b.frameH()) / 2.0) <= 1.0;
  };
  Deadline deadline(x.program(), 3.0);
  int steady = 0;
  // (Centred and still for 0.1 s, or anywhere but still for 0.5 s.)
  while (!deadline.passed() && !(steady >= 3 && centred(box)) && steady < 16) {
    sleepMs(30);
    const auto b = x.describe(box.client);
    if (!b) continue;
    // steady counts consecutive samples, 30 ms apart, with an unchanged box; a failed describe
    // skips a sample without resetting the count.
    steady = (b->x == box.x && b->y == box.y && b->width == box.width && b->height == box.height) ? steady + 1 : 0;
    box = *b;
  }
  // Where the window is now; the table is found again before every look and
  // every click, wherever the window goes.
  locate();
}

bool E2E::stockBackPlaced(const Image& s) {
  // The back covers x 380..443, y 9..110 of the stock's field: the field's
  // pale yellow shows in the row below it and its light edge just right of it.
  const auto light = [](Rgb c) { return c.r > 235 && c.g > 230 && c.b > 190; };
  // Checks the black border at the bottom row 110 and the columns 379 and 443, with the field's
  // colours just outside it at row 111 and column 444.
  return isPaleYellow(s.at(410, 111)) && isBlack(s.at(410, 110)) && light(s.at(444, 60)) && isBlack(s.at(443, 60)) &&
         isBlack(s.at(379, 60));
}

// Samples 11 rows of the left edge, top+30..top+70 in steps of 4, and 7 columns of the top edge,
// left+8..left+26 in steps of 3. A framed card needs a grey ring, two black pixels and the face at
// offset 3; a plain one needs black, not grey, with the face at offset 1. Any miss fails at once.
bool E2E::cardEdgeAt(const Image& s, int left, int top, bool framed) {
  int rows = 0, light = 0;
  for (int y = top + 30; y <= top + 70; y += 4, ++rows) {
    if (!s.contains(left + 3, y)) return false;
    if (framed) {
      if (!near(s.at(left, y), 128, 128, 128, 36) || !isBlack(s.at(left + 1, y)) || !isBlack(s.at(left + 2, y)))
        return false;
      light += isLight(s.at(left + 3, y));
    } else {
      if (!isBlack(s.at(left, y)) || near(s.at(left, y), 128, 128, 128, 36)) return false;
      light += isLight(s.at(left + 1, y));
    }
  }
  // The top edge too, over the part that a later card of the waste leaves
  // uncovered.
  for (int x = left + 8; x <= left + 26; x += 3, ++rows) {
    if (framed) {
      if (!near(s.at(x, top), 128, 128, 128, 36) || !isBlack(s.at(x, top + 1)) || !isBlack(s.at(x, top + 2)))
        return false;
      light += isLight(s.at(x, top + 3));
    } else {
      if (!isBlack(s.at(x, top)) || near(s.at(x, top), 128, 128, 128, 36)) return false;
      light += isLight(s.at(x, top + 1));
    }
  }
  // The face is light inside its edges (a back's edge has dark grey inside).
  return light * 5 >= rows * 4;
}

std::optional<std::pair<int, int>> E2E::pointOf(Target target, const Pic& p) const {
  // Tries a 5 × 5 grid of points, the centre first; e.g. left 100 and width 60 give x 130 first,
  // then 118, 142, 109 and 151. The first point inside the table where the shadow's pick hits the
  // target is returned, so a partly covered picture is still reached.
  static constexpr double fractions[] = {0.5, 0.3, 0.7, 0.15, 0.85};
  for (double fy : fractions)
    for (double fx : fractions) {
      const int px = int(std::floor(p.left + fx * p.width)), py = int(std::floor(p.top + fy * p.height));
      if (px >= 0 && px < kTableW && py >= 0 && py < kTableH && pick(sh.table(), px, py) == target) return {{px, py}};
    }
  return std::nullopt;
}

std::vector<int> E2E::openCards() const {
  std::vector<int> open;
  for (int id = 1; id <= kCards; ++id)
    if (pointOf({Target::Card, id}, sh.card(id))) open.push_back(id);
  return open;
}

// Tens and avoided ids are dropped; the first pair in id order is returned, and with makingTen
// false that is the first pair whose values do not sum to 10.
std::optional<std::pair<int, int>> E2E::findPair(bool makingTen, const std::vector<int>& avoid) const {
  std::vector<int> open;
  for (int id : openCards())
    if (valcarta(std::uint8_t(id)) != 10 && std::find(avoid.begin(), avoid.end(), id) == avoid.end())
      open.push_back(id);
  for (std::size_t i = 0; i < open.size(); ++i)
    for (std::size_t j = i + 1; j < open.size(); ++j)
      if ((valcarta(std::uint8_t(open[i])) + valcarta(std::uint8_t(open[j])) == 10) == makingTen)
        return std::pair{open[i], open[j]};
  return std::nullopt;
}

void E2E::realClick(int button, int px, int py) {
  locate();
  // The game's right button is sent as X button 3; any other button is sent as button 1.
  x.click(originX + px, originY + py, button == kRight ? 3 : 1);
}

void E2E::click(int button, int px, int py, const std::string& what) {
  // The target is named from the shadow's table before either side acts; then the screen gets the
  // click, and the shadow a press and a release at the same pixel.
  lastAction = (what.empty() ? describe(pick(sh.table(), px, py)) : what) + " clicked with button " +
               std::to_string(button) + " at (" + std::to_string(px) + ", " + std::to_string(py) + ")";
  realClick(button, px, py);
  sh.g.press(button, px, py);
  sh.g.release(button, px, py);
}

void E2E::clickCard(int id, int button) {
  const auto p = pointOf({Target::Card, id}, sh.card(id));
  // The ASSERT ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(p) << "card " << id << " cannot be clicked";
  click(button, p->first, p->second);
}

void E2E::clickBack(int index) {
  const auto p = pointOf({Target::Back, index}, sh.table().dorso[index]);
  ASSERT_TRUE(p) << "back " << index << " cannot be clicked";
  click(kLeft, p->first, p->second);
}

void E2E::clickTable(int px, int py, int button) {
  // The shadow must see bare table at the point, or nothing is clicked.
  ASSERT_EQ(pick(sh.table(), px, py).kind, Target::Bare) << "(" << px << ", " << py << ") is not bare";
  click(button, px, py, "the bare table");
}

void E2E::keys(const std::vector<unsigned long>& keysyms, const std::string& what) {
  lastAction = what;
  x.keys(keysyms);
}

bool E2E::play(const std::function<bool()>& done, int maxMoves) {
  // Each click of the player first waits for the screen to match the shadow, then checks that the
  // whole pixel picks the same target as the player's fractional point, and only then clicks the
  // screen; any failure sets broken and later clicks do nothing.
  player.onClick = [this](int button, double fx, double fy) {
    if (broken) return;
    if (!settle()) {
      broken = true;
      return;
    }
    const int px = int(std::floor(fx)), py = int(std::floor(fy));
    const Target want = pick(sh.table(), fx, fy);
    if (!(pick(sh.table(), px, py) == want)) {
      ADD_FAILURE() << "the player's point (" << fx << ", " << fy << ") on " << describe(want)
                    << " does not round to it";
      broken = true;
      return;
    }
    lastAction =
        "the player's click on " + describe(want) + " at (" + std::to_string(px) + ", " + std::to_string(py) + ")";
    realClick(button, px, py);
  };
  for (int i = 0; i < maxMoves && !broken && !done(); ++i)
    if (!player.move()) break;
  // The hook is removed so that later moves of the player send nothing to the screen.
  player.onClick = nullptr;
  return !broken && settle();
}

std::optional<Image> E2E::openMenu(const std::vector<unsigned long>& keysyms, const std::string& what) {
  keys(keysyms, what);
  Deadline deadline(x.program(), 3.0);
  while (!deadline.passed()) {
    // A menu counts as open once two grabs 80 ms apart are equal, so the picture is taken only
    // after it stops drawing.
    if (x.popupShown()) {
      const Image now = grabMenuArea();
      sleepMs(80);
      if (grabMenuArea() == now) return now;
    }
    sleepMs(20);
  }
  ADD_FAILURE() << "no menu opened after " << what;
  return std::nullopt;
}

bool E2E::waitMenusClosed(const std::string& what) {
  Deadline deadline(x.program(), 2.0);
  while (!deadline.passed()) {
    if (!x.popupShown()) return true;
    sleepMs(20);
  }
  ADD_FAILURE() << "the menus did not close after " << what;
  return false;
}

bool E2E::menuKey(unsigned long keysym, const std::string& what) {
  const Image before = grabMenuArea();
  keys({keysym}, what);
  Deadline deadline(x.program(), 2.0);
  while (!deadline.passed()) {
    const Image now = grabMenuArea();
    // More than 20 differing pixels count as a change, which then must stay still for 60 ms.
    if (now.countDifferent(before) > 20) {
      sleepMs(60);
      if (grabMenuArea() == now) return true;
    }
    sleepMs(15);
  }
  ADD_FAILURE() << "the menus did not change after " << what;
  return false;
}

bool E2E::closeMenus() {
  // Up to four Escapes, each followed by up to 1 s for the popup to go; nested menus can need one
  // Escape per level.
  for (int attempt = 0; attempt < 4 && x.popupShown(); ++attempt) {
    keys({XK_Escape}, "Escape");
    Deadline deadline(x.program(), 1.0);
    while (!deadline.passed() && x.popupShown()) sleepMs(20);
  }
  if (!x.popupShown()) return true;
  ADD_FAILURE() << "the menus do not close";
  return false;
}

}  // namespace zelora::e2e
