/*
 * Replays a solver line on the real game core and reports whether it wins or where it first fails.
 * A scripted random source gets the deal order, the game is dealt, and each action becomes a click
 * through the autoplay player. Before every action the game must be waiting for a first or second
 * card, and afterwards it must not be paused on a pair. The first failed check ends the replay
 * with a fault naming the action by its 1-based index.
 */
#include "replay.h"

#include <utility>
#include <vector>

#include "core_access.h"
#include "player.h"

namespace zelora::solve {

ReplayResult replay(const Order& order, const std::vector<Action>& line) {
  HeldGame<ScriptedRandom> held;
  // Index 0 of an Order is unused, so the scripted deal takes the 40 ids from begin() + 1.
  held.random.pushDeal(std::vector<int>(order.begin() + 1, order.end()));
  held.dealFirst();
  Game& g = held.game;
  autoplay::Player clicker(g);
  ReplayResult r;
  if (dealOrder(g) != order) {
    r.fault = "the core did not deal the order asked for";
    return r;
  }
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Action& a = line[i];
    const std::string where = "action " + std::to_string(i + 1) + " (" + toString(a) + "): ";
    if (g.phase() != Game::Phase::WaitFirst && g.phase() != Game::Phase::WaitSecond) {
      r.fault = where + "the game is not waiting for a card";
      return r;
    }
    const Table& t = std::as_const(g).table();
    switch (a.kind) {
      case Action::Card:
        if (!clicker.clickCard(a.n)) {
          r.fault = where + "the card cannot be clicked";
          return r;
        }
        break;
      case Action::Back:
        // The click must be accepted and must also leave the back no longer shown.
        if (!clicker.click({Target::Back, a.n}, t.dorso[a.n]) || t.dorso[a.n].shown) {
          r.fault = where + "the back did not turn up";
          return r;
        }
        break;
      case Action::Stock:
        if (!clicker.click({Target::Back, 0}, t.dorso[0])) {
          r.fault = where + "the stock back cannot be clicked";
          return r;
        }
        break;
      case Action::Place:
        // The press is made only on a bare point, so it cannot land on a card lying over the stock
        // place.
        if (pick(t, autoplay::kStockPlacePointX, autoplay::kStockPlacePointY).kind != Target::Bare) {
          r.fault = where + "the stock place is covered";
          return r;
        }
        clicker.clickAt(kLeft, autoplay::kStockPlacePointX, autoplay::kStockPlacePointY);
        break;
    }
    // A pair that does not make 10 pauses the game; a line never makes one.
    if (g.phase() == Game::Phase::PairPause) {
      r.fault = where + "the two cards do not make 10";
      return r;
    }
  }
  r.won = g.phase() == Game::Phase::WinWait;
  if (!r.won) r.fault = "the line ends with " + std::to_string(removalsOf(g)) + " of 22 removals made";
  return r;
}

}  // namespace zelora::solve
