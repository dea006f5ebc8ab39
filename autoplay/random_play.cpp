/*
 * Feeds a Game a random mix of inputs drawn from a seeded mt19937, with the Player supplying the
 * sensible moves. The constructor brings the game to its first activation. step chooses one kind
 * of input by weight, and wholeGame starts a deal with F2 and lets the Player finish it.
 */
#include "random_play.h"

#include <algorithm>

namespace zelora::autoplay {

// Members are built in declaration order, so clock_, deals_ and host_ exist before g_ takes them,
// and g_ exists before player_.
RandomPlay::RandomPlay(unsigned seed)
    : deals_{seed}, g_{clock_, deals_, host_, "www.brivandi.example"}, player_{g_}, rng_{seed} {
  // Places the stock back before activated runs Form_Activate.
  g_.Form_Resize(false);
  g_.activated();
}

void RandomPlay::step() {
  // Weights out of 100: 45 moves, 30 presses, 3 commands, 1 key and 21 time steps.
  const int kind = chance(100);
  if (kind < 45) {
    player_.move();
  } else if (kind < 75) {
    pressSomewhere();
  } else if (kind < 78) {
    command();
  } else if (kind < 79) {
    // Nine times in ten the key is one of 112..115; otherwise it is kF2.
    g_.Carta_KeyDown(1 + chance(kCards), chance(10) ? 112 + chance(4) : kF2);
  } else {  // time passes, a little or a lot
    // Two times in three less than 0.3 s passes; otherwise 0.5 to just under 5.5 s. The tick then
    // lets timed phases see the new time.
    clock_.advance(chance(3) ? chance(300) / 1000.0 : 0.5 + chance(5000) / 1000.0);
    g_.tick();
  }
}

bool RandomPlay::wholeGame() {
  g_.Carta_KeyDown(1, kF2);
  // Three seconds, as long as the splash pause Form_Activate sets, pass before the tick.
  clock_.advance(3);
  g_.tick();
  return player_.playOut();
}

int RandomPlay::button() {
  const int r = chance(10);
  if (r < 6) return kLeft;
  if (r < 8) return kRight;
  // Left 60%, right 20%, and 4 and 8 at 10% each.
  return r < 9 ? 4 : 8;
}

std::pair<double, double> RandomPlay::inside(double left, double right, double top, double bottom) {
  // With left 10 and right 20, chance(9) gives 0..8, so x lies in 11..19, strictly inside.
  return {left + 1 + chance(static_cast<int>(right - left) - 1), top + 1 + chance(static_cast<int>(bottom - top) - 1)};
}

std::pair<double, double> RandomPlay::pointIn(const Pic& p) {
  // max(1, ...) keeps the modulus nonzero for a zero-size box, which then gives its top-left
  // corner.
  return {p.left + chance(std::max(1, p.width)), p.top + chance(std::max(1, p.height))};
}

void RandomPlay::pressSomewhere() {
  std::pair<double, double> pt;
  switch (chance(6)) {
    case 0:
      pt = pointIn(g_.table().carta[1 + chance(kCards)]);
      break;
    case 1:
      // Indices include 0, the stock back.
      pt = pointIn(g_.table().dorso[chance(kBacks)]);
      break;
    case 2:
      pt = inside(kStockPlaceLeft, kStockPlaceRight, kStockPlaceTop, kStockPlaceBottom);
      break;
    case 3:
      pt = inside(kOkLeft, kOkRight, kOkTop, kOkBottom);
      break;
    case 4:
      pt = pointIn(g_.table().picture1);
      break;
    default:
      pt = {chance(kTableW), chance(kTableH)};
      break;
  }
  // Points off the table are dropped without any press.
  if (pt.first < 0 || pt.first >= kTableW || pt.second < 0 || pt.second >= kTableH) return;
  const int b = button();
  g_.press(b, pt.first, pt.second);
  // One press in four gets no release, to exercise presses left hanging.
  if (chance(4)) g_.release(b, pt.first, pt.second);
}

void RandomPlay::command() {
  switch (chance(9)) {
    case 0:
      // Only one time in twenty here, so running games are rarely thrown away.
      if (chance(20) == 0) g_.nuova_Click();
      break;
    case 1:
      g_.suoni_Click();
      break;
    case 2:
      g_.regole_italiano_Click();
      break;
    case 3:
      g_.english_Click();
      break;
    case 4:
      g_.about_Click();
      break;
    case 5:
      g_.panelClicked(Panel::TxtItaliano);
      break;
    case 6:
      g_.panelClicked(Panel::TxtEnglish);
      break;
    case 7:
      g_.panelClicked(Panel::Text4);
      break;
    default:
      // Half of these resizes are minimizes, which Form_Resize ignores.
      g_.Form_Resize(chance(2) == 0);
      break;
  }
}

}  // namespace zelora::autoplay
