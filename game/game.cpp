// The game's frame: construction, time, and the continuations of its waits and pauses.
#include "game.h"

namespace zelora {

Game::Game(Clock& clock, Random& random, Host& host, std::string sitoAddress)
    : clock_(clock), random_(random), host_(host), sitoAddress_(std::move(sitoAddress)) {}

// Bumping the generation, dropping every press look and going idle leaves nothing from an earlier
// deal for settle() to run.
void Game::supersede() {
  ++generation_;
  looks_.clear();
  phase_ = Phase::Idle;
}

double Game::after(double tempo) const {
  // A divisor of zero or less counts as 1. With divisore_ 2, a pause of 1 second ends half a
  // second from now.
  const double divisor = divisore_ > 0 ? divisore_ : 1;
  return clock_.now() + tempo / divisor;
}

void Game::pause(Phase phase, double tempo) {
  until_ = after(tempo);
  enter(phase);
}

void Game::tick() { settle(); }

std::optional<double> Game::nextWake() const {
  // settle() waits on the last look before anything else, so that look's end is the next wake.
  if (!looks_.empty()) return looks_.back().until;
  switch (phase_) {
    case Phase::Splash:
    case Phase::PairPause:
    case Phase::SpotPause:
      return until_;
    default:
      return std::nullopt;
  }
}

void Game::settle() {
  // Loops so that one call runs a chain of continuations. Each case either returns while it still
  // waits, or changes state and goes round again.
  for (;;) {
    const double now = clock_.now();
    // A press look holds everything beneath it until it has run out.
    if (!looks_.empty()) {
      if (now < looks_.back().until) return;
      finishLook();
      continue;
    }
    switch (phase_) {
      case Phase::Idle:
        return;
      case Phase::Splash:
        if (now < until_) return;
        dealRest();
        break;
      case Phase::WaitFirst:
        // A cliccata_ of 0 means no card press has come since the loop last looked.
        if (cliccata_ == 0) return;
        // A ten resets stato_ to Nothing and is already removed, so the loop starts over.
        if (stato_ == Stato::Nothing) {
          loopTop();
        } else if (stato_ == Stato::First) {
          cliccata_ = 0;
          enter(Phase::WaitSecond);
        } else {
          judge();
        }
        break;
      case Phase::WaitSecond:
        if (cliccata_ == 0) return;
        // Anything but Second here means a ten was removed instead, so the loop restarts.
        if (stato_ != Stato::Second) {
          loopTop();
        } else {
          judge();
        }
        break;
      case Phase::PairPause:
        if (now < until_) return;
        // The failed pair has shown framed for the pause; both frames come off before the next
        // cycle.
        Table::setFrame(t_.carta[prima_], false);
        Table::setFrame(t_.carta[seconda_], false);
        loopTop();
        break;
      case Phase::WinWait:
        // Form_MouseDown sets premuto_ to -1 only for a press inside the OK button's edges.
        if (premuto_ == 0) return;
        afterOk();
        break;
      case Phase::SpotPause:
        if (now < until_) return;
        afterSpot();
        break;
    }
  }
}

}  // namespace zelora
