// The play loop and the card presses that feed it.
#include "game.h"

namespace zelora {

namespace {
bool validCard(int id) { return id >= 1 && id <= kCards; }
}  // namespace

void Game::remove(int id) {
  CardPic& c = t_.carta[id];
  // Only stock cards carry a tag; the triangle's cards keep an empty one.
  if (c.tag == kInStock) c.tag = kRemoved;
  c.shown = false;
  Table::park(c);
}

// A left press frames the card. A ten is removed alone and counts one removal; any other card
// becomes the first or the second of a pair. A right press only takes the frame off. settle() then
// lets the loop react.
void Game::Carta_MouseDown(int index, int button) {
  if (!validCard(index)) return;
  hidePanels();
  if (button == kLeft) {
    cliccata_ = static_cast<std::uint8_t>(index);
    suona();
    Table::setFrame(t_.carta[cliccata_], true);
    if (valcarta(cliccata_) == 10) {
      stato_ = Stato::Nothing;
      remove(cliccata_);
      ++tolte_;
    } else if (stato_ == Stato::First) {
      stato_ = Stato::Second;
      seconda_ = cliccata_;
    } else {
      stato_ = Stato::First;
      prima_ = cliccata_;
    }
  } else if (button == kRight) {
    Table::setFrame(t_.carta[index], false);
  }
  settle();
}

void Game::loopTop() {
  if (tolte_ == 22) {
    winSequence();
    return;
  }
  stato_ = Stato::Nothing;
  cliccata_ = 0;
  enter(Phase::WaitFirst);
}

void Game::judge() {
  // The same card pressed twice is no pair: its frame comes off and the loop restarts.
  if (prima_ == seconda_) {
    Table::setFrame(t_.carta[prima_], false);
    loopTop();
  } else if (valcarta(prima_) + valcarta(seconda_) == 10) {
    for (int id : {prima_, seconda_})
      if (t_.carta[id].tag == kInStock) t_.carta[id].tag = kRemoved;
    remove(prima_);
    remove(seconda_);
    ++tolte_;
    loopTop();
  } else {
    // A pair that misses 10 stays framed for one second; PairPause then takes the frames off.
    pause(Phase::PairPause, 1);
  }
}

}  // namespace zelora
