// The play loop and the card presses that feed it.
#include "game.h"

namespace zelora {

namespace {
bool validCard(int id) { return id >= 1 && id <= kCards; }
}  // namespace

void Game::remove(int id) {
  CardPic& c = t_.carta[id];
  if (c.tag == "i") c.tag = "o";
  c.shown = false;
  Table::park(c);
}

void Game::Carta_MouseDown(int index, int button) {
  if (!validCard(index)) return;
  hidePanels();
  if (button == kLeft) {
    cliccata = static_cast<std::uint8_t>(index);
    suona();
    Table::setFrame(t_.carta[cliccata], true);
    if (valcarta(cliccata) == 10) {
      stato = 0;
      remove(cliccata);
      ++tolte;
      ++removals_;
    } else if (stato == 1) {
      stato = 2;
      seconda = cliccata;
    } else {
      stato = 1;
      prima = cliccata;
    }
  } else if (button == kRight) {
    Table::setFrame(t_.carta[index], false);
  }
  settle();
}

void Game::loopTop() {
  if (tolte == 22) {
    winSequence();
    return;
  }
  stato = 0;
  cliccata = 0;
  enter(Phase::WaitFirst);
}

void Game::judge() {
  if (prima == seconda) {
    Table::setFrame(t_.carta[prima], false);
    loopTop();
  } else if (valcarta(prima) + valcarta(seconda) == 10) {
    for (int id : {prima, seconda})
      if (t_.carta[id].tag == "i") t_.carta[id].tag = "o";
    remove(prima);
    remove(seconda);
    ++tolte;
    ++removals_;
    loopTop();
  } else {
    pause(Phase::PairPause, 1);
  }
}

}  // namespace zelora
