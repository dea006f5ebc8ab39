// Dealing a game: the splash, the lucky numbers and the layout.
#include "game.h"

namespace zelora {

void Game::activated() {
  // Form_Activate runs only on the first activation.
  if (activatedOnce_) return;
  activatedOnce_ = true;
  Form_Activate();
}

void Game::Form_Resize(bool minimized) {
  // A minimize leaves everything in place; any other resize puts the stock back at its fixed spot.
  if (minimized) return;
  t_.dorso[0].left = kStockX;
  t_.dorso[0].top = kStockY;
}

void Game::sito() {
  // Prints just below picture1 in small yellow type, then restores black 12-point type for the
  // printing that follows.
  t_.printY = t_.picture1.height;
  t_.foreColour = 0xFFFF00;
  t_.fontPoints = 8;
  t_.print(sitoAddress_);
  t_.foreColour = 0x000000;
  t_.fontPoints = 12;
}

void Game::parkAllCards() {
  for (int id = 1; id <= kCards; ++id) {
    CardPic& c = t_.carta[id];
    Table::park(c);
    Table::setFrame(c, false);
    // Clearing the tag drops a kInStock mark left by an earlier deal.
    c.tag.clear();
  }
}

void Game::Form_Activate() {
  supersede();
  t_.panel(Panel::TxtItaliano).left = 0;
  t_.panel(Panel::TxtItaliano).top = 0;
  t_.panel(Panel::TxtEnglish).left = 0;
  t_.panel(Panel::TxtEnglish).top = 0;
  t_.panel(Panel::Text4).left = 50;
  t_.panel(Panel::Text4).top = 0;
  t_.suoni = true;
  // Backs 1 onward are parked; the stock back 0 stays where Form_Resize put it.
  for (int p = 1; p < kBacks; ++p) Table::park(t_.dorso[p]);
  sito();
  divisore_ = 1;
  t_.mask.shown = true;
  t_.toFront(t_.mask, Layer::Images);
  t_.mask.left = (kTableW - t_.mask.width) / 2.0;
  t_.mask.top = (kTableH - t_.mask.height) / 2.0;
  pause(Phase::Splash, 3);
  settle();
}

void Game::dealRest() {
  t_.mask.shown = false;
  host_.setupSound();
  parkAllCards();
  t_.dorso[0].shown = true;
  Mescola();
  tolte_ = 0;

  // Five different lucky numbers; on any repeat all five are drawn again.
  for (bool repeat = true; repeat;) {
    random_.reseed();
    // Each number lies in 1..90.
    for (int i = 1; i <= 5; ++i) numeri_[i] = static_cast<std::uint8_t>(static_cast<int>(random_.next() * 90 + 1));
    repeat = false;
    for (int i = 1; i <= 5; ++i)
      for (int j = i + 1; j <= 5; ++j) repeat = repeat || numeri_[i] == numeri_[j];
  }

  t_.clearText();
  sito();
  for (int i = 1; i <= 5; ++i) {
    // Numbers 1 and 2 go at x 200 and 270 on y 60; numbers 3 to 5 go at x 163, 233 and 303 on y
    // 115.
    t_.printX = i <= 2 ? 200 + 70 * (i - 1) : 163 + 70 * (i - 3);
    t_.printY = i <= 2 ? 60 : 115;
    t_.printNumber(numeri_[i]);
  }

  int j = 0;
  for (int row = 1; row <= 6; ++row) {
    for (int k = 1; k <= row; ++k) {
      BackPic& b = t_.dorso[++j];
      b.shown = true;
      const double w = b.width;
      // Rows are centred on a fixed axis, one card width plus 3 apart. With width 50, row 2 puts
      // its two backs at 197 and 250. Tops step by 43: 0, 43, ..., 215.
      b.left = 250 - (w + 3) * (row / 2.0 - k + 1);
      b.top = 43.0 * (row - 1);
    }
  }
  for (int u = 22; u <= 28; ++u) {
    CardPic& c = t_.carta[mazzo_[u]];
    const double w = t_.carta[u].width;
    // Position 22 lands at x 26, and each later position is one card width plus 3 further right.
    c.left = (w + 3) * (u - 22) + 26;
    c.top = 287;
    c.shown = true;
    t_.toFront(c);
  }
  // The stock cards stay hidden and carry only the stock tag.
  for (int u = 29; u <= kCards; ++u) t_.carta[mazzo_[u]].tag = kInStock;
  // Stock dealing resumes at position 29, the first stock card.
  prossima_ = 29;
  loopTop();
}

}  // namespace zelora
