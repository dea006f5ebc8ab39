// The stock, turned three at a time into the waste, and presses on its place.
#include "game.h"

namespace zelora {

void Game::mazzetto() {
  for (posizione = 29; posizione <= kCards; ++posizione)
    if (mazzo[posizione] != 0) Table::park(t_.carta[mazzo[posizione]]);
  girate = 0;
  saltate = 0;
  for (posizione = prossima; posizione <= kCards; ++posizione) {
    if (mazzo[posizione] == 0) continue;  // before the first deal there is nothing to lay
    CardPic& c = t_.carta[mazzo[posizione]];
    if (c.tag == "o") {
      ++saltate;
    } else if (c.tag == "i") {
      c.left = girate * 0.5 * t_.carta[1].width;
      c.top = 0;
      c.shown = true;
      t_.toFront(c);
      ++girate;
      if (girate == 3) {
        prossima = static_cast<std::uint8_t>(prossima + 3 + saltate);
        if (prossima <= kCards) return;
        t_.dorso[0].shown = false;
        break;
      }
    }
  }
  prossima = 29;
}

void Game::restOfTablePress(double x, double y) {
  hidePanels();
  if (x <= 385 || x >= 442 || y <= 13 || y >= 115) return;
  t_.dorso[0].shown = true;
  for (int pos = 29; pos <= kCards; ++pos)
    if (mazzo[pos] != 0) Table::park(t_.carta[mazzo[pos]]);
}

}  // namespace zelora
