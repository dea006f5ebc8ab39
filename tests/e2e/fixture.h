// One test's world: a private X server with openbox, the real program dealing
// from its fixed seed, and a shadow game on a hand-moved clock that receives the
// same deals and the same clicks, so that the test knows what the screen must
// show. Every click goes to both; `settle` then waits until the screen shows
// the shadow's table.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game.h"
#include "player.h"
#include "table_check.h"
#include "x_session.h"

namespace zelora::e2e {

using Clock = std::chrono::steady_clock;
inline double secondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

inline constexpr const char* kCaption = "Brivandi - Zelora";

struct SilentHost : Host {};

// The game as the test expects it to be.
struct Shadow {
  ManualClock clock;
  SystemRandom random{ZELORA_FIXED_SEED};
  SilentHost host;
  Game g{clock, random, host, "shadow"};

  // Moves the clock on and lets the game act on it.
  void wait(double seconds) {
    clock.advance(seconds);
    g.tick();
  }
  const Table& table() const { return g.table(); }
  const CardPic& card(int id) const { return g.table().carta[id]; }
};

class E2E : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program and waits through the first splash to the first
  // layout, checking both and the 3-second length of the splash. Use with
  // ASSERT_NO_FATAL_FAILURE.
  void startGame();
  // Finds the program's window once it is centred (or has kept still for a
  // while), and the table in it.
  void findProgramWindow();
  // Reads where the window and its table are now.
  void locate();

  // Polls until the screen shows the shadow's table; fails the test (and
  // saves the screen) if it does not within `timeout` seconds, a deadline
  // moved on while the program works (see Deadline). `when` gets the moment
  // of the first matching picture.
  bool settle(double timeout = 3.0, Clock::time_point* when = nullptr);
  // Polls until `ok` holds for a picture of the table.
  bool waitFor(const std::function<bool(const Image&)>& ok, double timeout, const std::string& what,
               Clock::time_point* when = nullptr);

  // A click at a table pixel, on the screen and on the shadow. Button numbers
  // are the game's: 1 left, 2 right.
  void click(int button, int x, int y, const std::string& what = {});
  // Only the screen's half: the shadow is told separately.
  void realClick(int button, int x, int y);
  void clickCard(int id, int button = kLeft);
  void clickBack(int index);
  // A press at a bare point of the table, checked to be bare in the shadow.
  void clickTable(int x, int y, int button = kLeft);
  // Keys as a chord (Alt+P is {XK_Alt_L, XK_p}).
  void keys(const std::vector<unsigned long>& keysyms, const std::string& what);

  // Lets the plain player make moves, each click on the screen as on the
  // shadow, until `done` holds or the player has no move. False if a move
  // failed on the screen.
  bool play(const std::function<bool()>& done, int maxMoves = 400);

  // The table as shown now.
  Image grabTable();
  // The menu bar and the top of the table beneath it, where menus open.
  Image grabMenuArea();
  // Opens a menu with `keysyms` and returns its picture once it is steady.
  std::optional<Image> openMenu(const std::vector<unsigned long>& keysyms, const std::string& what);
  // Escape until no menu is open.
  bool closeMenus();
  // Waits until the menus have closed after a command.
  bool waitMenusClosed(const std::string& what);
  // A key inside an open menu; waits until the menu area has changed and is steady.
  bool menuKey(unsigned long keysym, const std::string& what);

  // A card's left edge at a table place, straight from the picture: a face's
  // black edge with the light face inside, or the selection frame's grey and
  // black rings around it.
  static bool cardEdgeAt(const Image& s, int left, int top, bool framed);
  // The stock back at (380, 9), pinned by the edges of its field around it.
  static bool stockBackPlaced(const Image& s);

  // Cards that a click reaches now, by id.
  std::vector<int> openCards() const;
  // Two different open cards, not tens, whose values make 10 (or not), none of `avoid`.
  std::optional<std::pair<int, int>> findPair(bool makingTen, const std::vector<int>& avoid = {}) const;
  // A card's place on the screen, in whole pixels.
  std::pair<int, int> placeOf(int id) const { return {whole(sh.card(id).left), whole(sh.card(id).top)}; }

  // Table point of a picture where a press reaches it, in whole pixels.
  std::optional<std::pair<int, int>> pointOf(Target target, const Pic& p) const;

  Shadow sh;
  XSession x;
  zelora::autoplay::Player player{sh.g};
  WindowBox box;
  int originX = 0, originY = 0;  // the table's top-left corner on the screen
  Image back;                    // one card back as the window paints it
  Image splashShot;              // the table during the first splash
  Clock::time_point launched, splashSeen, layoutSeen;
  std::string lastAction = "the start";
  bool broken = false;  // a click of the player could not be made or was not shown
};

}  // namespace zelora::e2e
