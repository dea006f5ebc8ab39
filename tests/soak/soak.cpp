// Random play: presses with every button on every picture and table point, menu
// commands, F2 and time passing, with the table's invariants checked after each.
//   zelora-soak [inputs] [seed]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "../support/player.h"
#include "game.h"

using namespace zelora;

namespace {

struct NullHost : Host {};

int failures = 0;

void fail(long input, const std::string& what) {
  if (++failures <= 20) std::fprintf(stderr, "input %ld: %s\n", input, what.c_str());
}

bool legalPlace(const Pic& c) {
  if (c.top == 287)
    for (int k = 0; k < 7; ++k)
      if (c.left == 26 + 65 * k) return true;
  if (c.top == 0)
    for (double x : {0.0, 31.0, 62.0, 33.0, 66.0})
      if (c.left == x) return true;
  for (int row = 1; row <= 6; ++row)
    for (int k = 1; k <= row; ++k)
      if (c.top == 43.0 * (row - 1) && c.left == 250 - 67 * (row / 2.0 - k + 1)) return true;
  return false;
}

void check(const Game& g, long input) {
  const Table& t = g.table();
  if (g.generation() > 0 && g.mazzo[1] != 0) {
    std::set<int> ids(g.mazzo.begin() + 1, g.mazzo.end());
    if (ids.size() != 40 || *ids.begin() != 1 || *ids.rbegin() != 40) fail(input, "mazzo is not a permutation");
    for (int id = 1; id <= kCards; ++id) {
      const CardPic& c = t.carta[id];
      const bool parked = Table::parked(c);
      if (c.shown && !parked && !legalPlace(c))
        fail(input, "card " + std::to_string(id) + " at " + std::to_string(c.left) + "," + std::to_string(c.top));
      if (!c.shown && !parked) fail(input, "hidden card " + std::to_string(id) + " not parked");
      if (c.tag == "o" && (c.shown || !parked)) fail(input, "removed card " + std::to_string(id) + " still out");
    }
  }
  if (g.tolte < 0 || g.tolte > 22) fail(input, "tolte " + std::to_string(g.tolte));
  if (g.tolte != g.removalsMade()) fail(input, "tolte differs from the removals made");
  if (g.stato > 2) fail(input, "stato " + std::to_string(g.stato));
  if (g.staleRuns() != 0) fail(input, "a superseded game acted");
}

}  // namespace

int main(int argc, char** argv) {
  const long inputs = argc > 1 ? std::atol(argv[1]) : 1000000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 20261213u;
  ManualClock clock;
  SystemRandom deals{seed};
  NullHost host;
  Game g{clock, deals, host, "www.brivandi.example"};
  testing::Player player{g};
  std::mt19937 rng{seed};
  auto chance = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto button = [&] {
    const int r = chance(10);
    return r < 6 ? kLeft : r < 8 ? kRight : r < 9 ? 4 : 8;
  };
  auto pointIn = [&](const Pic& p) {
    return std::pair{p.left + chance(std::max(1, p.width)), p.top + chance(std::max(1, p.height))};
  };

  g.Form_Resize(false);
  g.activated();
  long wins = 0, deals_ = 0;
  bool wasWinning = false;
  std::uint64_t lastGen = g.generation();
  for (long i = 0; i < inputs; ++i) {
    const int kind = chance(100);
    if (kind < 45) {  // a sensible move now and then, so that games get won
      player.move();
    } else if (kind < 75) {  // a press and release at a picture or anywhere
      std::pair<double, double> pt;
      const int what = chance(6);
      if (what == 0) pt = pointIn(g.table().carta[1 + chance(40)]);
      else if (what == 1) pt = pointIn(g.table().dorso[chance(22)]);
      else if (what == 2) pt = {386 + chance(56), 14 + chance(101)};  // the stock place
      else if (what == 3) pt = {171 + chance(149), 311 + chance(49)};  // the OK button
      else if (what == 4) pt = pointIn(g.table().picture1);
      else pt = {chance(kTableW), chance(kTableH)};
      if (pt.first >= 0 && pt.first < kTableW && pt.second >= 0 && pt.second < kTableH) {
        const int b = button();
        g.press(b, pt.first, pt.second);
        if (chance(4)) g.release(b, pt.first, pt.second);
      }
    } else if (kind < 78) {
      switch (chance(9)) {
        case 0:
          if (chance(20) == 0) g.nuova_Click();
          break;
        case 1: g.suoni_Click(); break;
        case 2: g.regole_italiano_Click(); break;
        case 3: g.english_Click(); break;
        case 4: g.about_Click(); break;
        case 5: g.TxtItaliano_Click(); break;
        case 6: g.TxtEnglish_Click(); break;
        case 7: g.Text4_Click(); break;
        default: g.Form_Resize(chance(2) == 0); break;
      }
    } else if (kind < 79) {
      g.Carta_KeyDown(1 + chance(40), chance(10) ? 112 + chance(4) : kF2);
    } else {  // time passes, a little or a lot
      clock.advance(chance(3) ? chance(300) / 1000.0 : 0.5 + chance(5000) / 1000.0);
      g.tick();
    }
    const bool winning = g.phase() == Game::Phase::WinWait;
    if (winning && !wasWinning) ++wins;
    wasWinning = winning;
    if (g.generation() != lastGen) {
      ++deals_;
      lastGen = g.generation();
      if (g.pressLooks() != 0) fail(i, "a press look survived a new deal");
      if (g.phase() != Game::Phase::Splash && g.phase() != Game::Phase::SpotPause) fail(i, "new deal not in charge");
    }
    check(g, i);
  }
  std::printf("soak: %ld inputs, %ld deals, %ld wins reached, %d failures\n", inputs, deals_, wins, failures);
  std::printf("%d passed, %d failed\n", failures == 0 ? 1 : 0, failures == 0 ? 0 : 1);
  return failures == 0 ? 0 : 1;
}
