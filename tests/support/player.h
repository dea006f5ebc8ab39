// A plain player that plays a game through presses at table points: tens first,
// then any pair that makes ten, then any back that turns up, then the stock.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game.h"

namespace zelora::testing {

class Player {
 public:
  explicit Player(Game& g) : g_(g) {}

  // A point where a press reaches `target`, if any.
  std::optional<std::pair<double, double>> pointOf(Target target, const Pic& p) const {
    static constexpr double fractions[] = {0.5, 0.1, 0.9, 0.3, 0.7};
    for (double dy : fractions)
      for (double dx : fractions) {
        const double x = p.left + dx * p.width, y = p.top + dy * p.height;
        if (x >= 0 && x < kTableW && y >= 0 && y < kTableH && pick(g_.table(), x, y) == target) return {{x, y}};
      }
    return std::nullopt;
  }

  // Told of every click the player makes, at table points, before the game sees it.
  std::function<void(int button, double x, double y)> onClick;

  bool click(Target target, const Pic& p, int button = kLeft) {
    auto pt = pointOf(target, p);
    if (!pt) return false;
    clickAt(button, pt->first, pt->second);
    return true;
  }
  void clickAt(int button, double x, double y) {
    if (onClick) onClick(button, x, y);
    g_.press(button, x, y);
    g_.release(button, x, y);
  }
  bool clickCard(int id) { return click({Target::Card, id}, g_.table().carta[id]); }

  // One move; false once the game is stuck (a whole pass of the stock without a removal)
  // or not waiting for a card.
  bool move() {
    const Game::Phase ph = g_.phase();
    if (ph != Game::Phase::WaitFirst) return false;
    std::vector<int> open;
    for (int id = 1; id <= kCards; ++id)
      if (pointOf({Target::Card, id}, g_.table().carta[id])) open.push_back(id);
    for (int id : open)
      if (valcarta(static_cast<std::uint8_t>(id)) == 10) return progress(clickCard(id));
    for (std::size_t i = 0; i < open.size(); ++i)
      for (std::size_t j = i + 1; j < open.size(); ++j)
        if (valcarta(static_cast<std::uint8_t>(open[i])) + valcarta(static_cast<std::uint8_t>(open[j])) == 10) {
          clickCard(open[i]);
          return progress(clickCard(open[j]));
        }
    for (int p = 1; p <= 21; ++p) {
      const BackPic& b = g_.table().dorso[p];
      if (!click({Target::Back, p}, b)) continue;
      if (!g_.table().dorso[p].shown) return progress(true);
    }
    if (++idleTurns_ > 8) return false;
    if (g_.table().dorso[0].shown) return click({Target::Back, 0}, g_.table().dorso[0]);
    clickAt(kLeft, 410, 112);  // the stock place below the back
    return true;
  }

  // Plays until the game is won (the win screen waits for OK) or stuck.
  bool playOut() {
    idleTurns_ = 0;
    while (move()) {
    }
    return g_.phase() == Game::Phase::WinWait;
  }

 private:
  bool progress(bool moved) {
    idleTurns_ = 0;
    return moved;
  }
  Game& g_;
  int idleTurns_ = 0;
};

}  // namespace zelora::testing
