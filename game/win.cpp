// Winning, the OK button, and the two ways to a new deal at any moment.
#include "game.h"

namespace zelora {

namespace {
void printAt(Table& t, double x, double y, const std::string& text) {
  t.printX = x;
  t.printY = y;
  t.print(text);
}
}  // namespace

void Game::showOkButton(bool shown) {
  for (int i = 1; i <= 4; ++i) t_.line[i].shown = shown;
}

void Game::winSequence() {
  premuto_ = 0;
  t_.dorso[0].shown = false;
  printAt(t_, 142, 208, "CONGRATULAZIONI!");
  printAt(t_, 225, 322, "OK");
  // A press look dropped by a new deal leaves its colours behind: every win
  // shows the button at rest, whatever happened at earlier wins.
  restLook();
  showOkButton(true);
  enter(Phase::WinWait);
}

void Game::showSpot() {
  showOkButton(false);
  t_.picture1.shown = false;
  t_.spot.shown = true;
  pause(Phase::SpotPause, 4);
}

void Game::afterOk() {
  t_.clearText();
  sito();
  showSpot();
}

void Game::afterSpot() {
  t_.spot.shown = false;
  t_.picture1.shown = true;
  Form_Activate();
}

void Game::restLook() {
  t_.line[1].colour = SysColour::WindowFrame;
  t_.line[2].colour = SysColour::WindowFrame;
  t_.line[3].colour = SysColour::WindowBackground;
  t_.line[4].colour = SysColour::WindowBackground;
}

void Game::pressLook() {
  t_.line[1].colour = SysColour::WindowBackground;
  t_.line[2].colour = SysColour::WindowBackground;
  t_.line[3].colour = SysColour::WindowFrame;
  t_.line[4].colour = SysColour::WindowFrame;
}

void Game::Form_MouseDown(int /*button*/, double x, double y) {
  if (tolte_ == 22) {
    if (kOkLeft < x && x < kOkRight && kOkTop < y && y < kOkBottom) premuto_ = -1;
    pressLook();
    looks_.push_back({after(0.1), x, y});
    settle();
    return;
  }
  restOfTablePress(x, y);
  settle();
}

void Game::finishLook() {
  const Look look = looks_.back();
  looks_.pop_back();
  restLook();
  restOfTablePress(look.x, look.y);
}

void Game::nuova_Click() {
  supersede();
  t_.clearText();
  parkAllCards();
  showSpot();
  settle();
}

void Game::Carta_KeyDown(int /*index*/, int keyCode) {
  if (keyCode != kF2) return;
  t_.clearText();
  showOkButton(false);
  Form_Activate();
}

}  // namespace zelora
