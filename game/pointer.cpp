// Presses and releases at table points, routed to the picture under them.
#include "game.h"

namespace zelora {

void Game::press(int button, double x, double y) {
  const Target target = pick(t_, x, y);
  pressed_ = target;
  pressedButton_ = button;
  switch (target.kind) {
    case Target::Card:
      Carta_MouseDown(target.index, button);
      break;
    case Target::Spot:
      Spot_MouseDown(button);
      break;
    case Target::Bare:
      Form_MouseDown(button, x, y);
      break;
    default:  // backs, the logo and the panels act on a click; the splash swallows presses
      break;
  }
}

void Game::release(int button, double x, double y) {
  const Target pressed = pressed_;
  const bool click = button == kLeft && pressedButton_ == kLeft;
  pressed_ = {};
  pressedButton_ = 0;
  if (!click || pick(t_, x, y) != pressed) return;
  switch (pressed.kind) {
    case Target::Back:
      dorso_Click(pressed.index);
      break;
    case Target::Logo:
      Picture1_Click();
      break;
    case Target::PanelHit:
      panelClicked(static_cast<Panel>(pressed.index));
      break;
    default:
      break;
  }
}

void Game::panelClicked(Panel p) {
  switch (p) {
    case Panel::TxtItaliano:
      TxtItaliano_Click();
      break;
    case Panel::TxtEnglish:
      TxtEnglish_Click();
      break;
    case Panel::Text4:
      Text4_Click();
      break;
  }
}

}  // namespace zelora
