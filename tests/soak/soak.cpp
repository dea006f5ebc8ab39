// Random play: presses with every button on every picture and table point, menu
// commands, F2 and time passing, with the table's invariants checked after each.
//   zelora-soak [inputs] [seed]
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "game.h"
#include "random_play.h"

using namespace zelora;

namespace {

int failures = 0;

// Every failure is counted, but only the first 20 are printed, so a broken invariant that repeats
// on each input cannot flood stderr.
void fail(long input, const std::string& what) {
  if (++failures <= 20) std::fprintf(stderr, "input %ld: %s\n", input, what.c_str());
}

// The bottom row sits at top 287 with left 26 + 65k; triangle row r sits at top 43(r-1), so row 2
// holds lefts 183 and 250.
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
  // Deck checks wait for a first deal with a filled order; 40 distinct ids whose smallest is 1 and
  // largest is 40 must be exactly 1..40.
  if (g.generation() > 0 && g.mazzo()[1] != 0) {
    std::set<int> ids(g.mazzo().begin() + 1, g.mazzo().end());
    if (ids.size() != 40 || *ids.begin() != 1 || *ids.rbegin() != 40) fail(input, "mazzo is not a permutation");
    for (int id = 1; id <= kCards; ++id) {
      const CardPic& c = t.carta[id];
      const bool parked = Table::parked(c);
      // A shown card must sit at a legal place, a hidden one must be parked, and one tagged "o"
      // must be both hidden and parked.
      if (c.shown && !parked && !legalPlace(c))
        fail(input, "card " + std::to_string(id) + " at " + std::to_string(c.left) + "," + std::to_string(c.top));
      if (!c.shown && !parked) fail(input, "hidden card " + std::to_string(id) + " not parked");
      if (c.tag == "o" && (c.shown || !parked)) fail(input, "removed card " + std::to_string(id) + " still out");
    }
  }
  if (g.tolte() < 0 || g.tolte() > 22) fail(input, "tolte " + std::to_string(g.tolte()));
  if (g.stato() > Game::Stato::Second) fail(input, "stato " + std::to_string(int(g.stato())));
}

}  // namespace

int main(int argc, char** argv) {
  // A non-numeric argument reads as 0 with atol, which means zero inputs and a pass.
  const long inputs = argc > 1 ? std::atol(argv[1]) : 1000000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 20261213u;
  autoplay::RandomPlay play{seed};
  const Game& g = play.game();
  long wins = 0, deals = 0;
  bool wasWinning = false;
  std::uint64_t lastGen = g.generation();
  for (long i = 0; i < inputs; ++i) {
    play.step();
    // Wins are counted on entering WinWait, so steps that stay on the win screen add nothing.
    const bool winning = g.phase() == Game::Phase::WinWait;
    if (winning && !wasWinning) ++wins;
    wasWinning = winning;
    if (g.generation() != lastGen) {  // a new deal has taken over
      ++deals;
      lastGen = g.generation();
      if (g.pressLooks() != 0) fail(i, "a press look survived a new deal");
      if (g.phase() != Game::Phase::Splash && g.phase() != Game::Phase::SpotPause) fail(i, "new deal not in charge");
    }
    check(g, i);
  }
  std::printf("soak: %ld inputs, %ld deals, %ld wins, %d failures\n", inputs, deals, wins, failures);
  // The whole soak reports as a single test that passed or failed.
  std::printf("%d passed, %d failed\n", failures == 0 ? 1 : 0, failures == 0 ? 0 : 1);
  return failures == 0 ? 0 : 1;
}
