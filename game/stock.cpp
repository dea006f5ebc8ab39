// The stock, turned three at a time into the waste, and presses on its place.
#include "game.h"

namespace zelora {

void Game::parkStock() {
  for (int posizione = 29; posizione <= kCards; ++posizione)
    if (mazzo_[posizione] != 0) Table::park(t_.carta[mazzo_[posizione]]);
}

void Game::mazzetto() {
  parkStock();
  int girate = 0;   // cards laid by this turn
  int saltate = 0;  // removed cards passed over
  for (int posizione = prossima_; posizione <= kCards; ++posizione) {
    if (mazzo_[posizione] == 0) continue;  // before the first deal there is nothing to lay
    CardPic& c = t_.carta[mazzo_[posizione]];
    if (c.tag == kRemoved) {
      ++saltate;
    } else if (c.tag == kInStock) {
      c.left = girate * 0.5 * t_.carta[1].width;
      c.top = 0;
      c.shown = true;
      t_.toFront(c);
      ++girate;
      if (girate == 3) {
        prossima_ = static_cast<std::uint8_t>(prossima_ + 3 + saltate);
        if (prossima_ <= kCards) return;
        t_.dorso[0].shown = false;
        break;
      }
    }
  }
  prossima_ = 29;
}

void Game::restOfTablePress(double x, double y) {
  hidePanels();
  if (x <= kStockPlaceLeft || x >= kStockPlaceRight || y <= kStockPlaceTop || y >= kStockPlaceBottom) return;
  t_.dorso[0].shown = true;
  parkStock();
}

}  // namespace zelora
