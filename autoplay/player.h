// A plain player that plays a game through presses at table points: tens first,
// then any pair that makes ten, then any back that turns up, then the stock.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "game.h"

namespace zelora::autoplay {

// A table point where a press reaches `target`, whose box is `p`, if any: the
// middle of the box first, then points nearer its edges.
std::optional<std::pair<double, double>> pointOf(const Table& t, Target target, const Pic& p);

// A table point inside the stock place, below the stock back: a press there
// empties the waste (and shows the back again once the stock was used up).
inline constexpr double kStockPlacePointX = 413;
inline constexpr double kStockPlacePointY = 112;

class Player {
 public:
  explicit Player(Game& g) : g_(g) {}

  // Told of every click the player makes, at table points, before the game sees it.
  std::function<void(int button, double x, double y)> onClick;

  // A click on the picture `target` with box `p`; false if no point reaches it.
  bool click(Target target, const Pic& p, int button = kLeft);
  void clickAt(int button, double x, double y);
  bool clickCard(int id) { return click({Target::Card, id}, g_.table().carta[id]); }

  // One move; false once the game is stuck (a whole pass of the stock without a removal)
  // or not waiting for a card.
  bool move();

  // Plays until the game is won (the win screen waits for OK) or stuck.
  bool playOut();

 private:
  bool progress(bool moved) {
    idleTurns_ = 0;
    return moved;
  }
  Game& g_;
  int idleTurns_ = 0;
};

}  // namespace zelora::autoplay
