/*
 * Plays a Game by press-and-release pairs at table points, using pick to find a point that really
 * reaches each target. move takes one action per call in a fixed order of preference, and playOut
 * calls it until it returns false. idleTurns_ counts moves in a row that removed nothing, and
 * progress resets it.
 */
#include "player.h"

#include <array>
#include <vector>

namespace zelora::autoplay {

std::optional<std::pair<double, double>> pointOf(const Table& t, Target target, const Pic& p) {
  // Tried as a 5 x 5 grid of box fractions, the middle first, so a partly covered picture can
  // still be hit near an edge.
  static constexpr std::array fractions{0.5, 0.1, 0.9, 0.3, 0.7};
  for (double dy : fractions)
    for (double dx : fractions) {
      const double x = p.left + dx * p.width, y = p.top + dy * p.height;
      // A point counts only if it is on the table and pick resolves it to this very target, not to
      // something lying on top.
      if (x >= 0 && x < kTableW && y >= 0 && y < kTableH && pick(t, x, y) == target) return {{x, y}};
    }
  return std::nullopt;
}

bool Player::click(Target target, const Pic& p, int button) {
  auto pt = pointOf(g_.table(), target, p);
  if (!pt) return false;
  clickAt(button, pt->first, pt->second);
  return true;
}

void Player::clickAt(int button, double x, double y) {
  if (onClick) onClick(button, x, y);
  g_.press(button, x, y);
  g_.release(button, x, y);
}

bool Player::move() {
  if (g_.phase() != Game::Phase::WaitFirst) return false;
  std::vector<int> open;
  for (int id = 1; id <= kCards; ++id)
    if (pointOf(g_.table(), {Target::Card, id}, g_.table().carta[id])) open.push_back(id);
  for (int id : open)
    if (valcarta(static_cast<std::uint8_t>(id)) == 10) return progress(clickCard(id));
  // The first pair in id order whose values sum to ten; both cards are clicked.
  for (std::size_t i = 0; i < open.size(); ++i)
    for (std::size_t j = i + 1; j < open.size(); ++j)
      if (valcarta(static_cast<std::uint8_t>(open[i])) + valcarta(static_cast<std::uint8_t>(open[j])) == 10) {
        clickCard(open[i]);
        return progress(clickCard(open[j]));
      }
  // Back 0 is the stock, left for later. A click that leaves the back still shown is not progress,
  // so the next back is tried.
  for (int p = 1; p < kBacks; ++p) {
    const BackPic& b = g_.table().dorso[p];
    if (!click({Target::Back, p}, b)) continue;
    if (!g_.table().dorso[p].shown) return progress(true);
  }
  // Stock clicks do not reset the count, so more than eight moves in a row without progress end
  // the game as stuck.
  if (++idleTurns_ > 8) return false;
  if (g_.table().dorso[0].shown) return click({Target::Back, 0}, g_.table().dorso[0]);
  clickAt(kLeft, kStockPlacePointX, kStockPlacePointY);
  return true;
}

bool Player::playOut() {
  // Resets the count so that a previous game's idle moves do not cut this one short.
  idleTurns_ = 0;
  while (move()) {
  }
  return g_.phase() == Game::Phase::WinWait;
}

}  // namespace zelora::autoplay
