// Clicks on the backs: the stock, or turning up a card of the triangle.
#include "game.h"

namespace zelora {

void Game::dorso_Click(int index) {
  if (index < 0 || index >= kBacks) return;
  hidePanels();
  if (index == 0) {
    mazzetto();
    suona();
    settle();
    return;
  }
  BackPic& back = t_.dorso[index];
  const int row = back.tag[0] - '0';
  const int s = index + row;  // first position beneath
  auto cardShown = [&](int pos) { return mazzo_[pos] != 0 && t_.carta[mazzo_[pos]].shown; };
  if (index != 1) {
    const bool c1 = cardShown(s), c2 = cardShown(s + 1);
    if (c1 || c2) return;
    if (row != 6) {
      const bool b1 = t_.dorso[s].shown, b2 = t_.dorso[s + 1].shown;
      if (b1 || b2) return;
    }
  }
  if (mazzo_[index] == 0) return;  // no deal yet: nothing lies under the back
  suona();
  CardPic& card = t_.carta[mazzo_[index]];
  card.left = back.left;
  card.top = back.top;
  back.shown = false;
  Table::park(back);
  card.shown = true;
  settle();
}

}  // namespace zelora
