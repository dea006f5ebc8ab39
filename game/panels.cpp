// The rules and about panels, the web link and the sound switch.
#include "game.h"

namespace zelora {

void Game::hidePanels() {
  hidePanel(Panel::TxtItaliano);
  hidePanel(Panel::TxtEnglish);
  hidePanel(Panel::Text4);
}

// The about box is hidden first. A rules panel that already shows keeps its place; otherwise it
// comes to the front of the control layer.
void Game::showRules(Panel p) {
  hidePanel(Panel::Text4);
  Pic& panel = t_.panel(p);
  if (panel.shown) return;
  panel.shown = true;
  t_.toFront(panel, Layer::Controls);
}

void Game::regole_italiano_Click() { showRules(Panel::TxtItaliano); }

void Game::english_Click() { showRules(Panel::TxtEnglish); }

void Game::about_Click() {
  Pic& about = t_.panel(Panel::Text4);
  if (about.shown) return;
  about.shown = true;
  t_.toFront(about, Layer::Controls);
}

// The logo opens the address with a trailing slash; the spot opens it as it stands.
void Game::Picture1_Click() { host_.openUrl(sitoAddress_ + "/"); }

void Game::Spot_MouseDown(int /*button*/) { host_.openUrl(sitoAddress_); }

void Game::suoni_Click() { t_.suoni = !t_.suoni; }

// Plays only while the menu's sound check is on.
void Game::suona() {
  if (t_.suoni) host_.playSound();
}

}  // namespace zelora
