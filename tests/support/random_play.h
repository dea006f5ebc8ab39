// Random play against the core: presses with every button on every picture and
// table point, menu commands, F2 and time passing, mixed with sensible moves so
// that games get won. Shared by the soak test and the benchmark.
#pragma once

#include <algorithm>
#include <random>
#include <utility>

#include "game.h"
#include "player.h"

namespace zelora::testing {

class RandomPlay {
 public:
  explicit RandomPlay(unsigned seed)
      : deals_{seed}, g_{clock_, deals_, host_, "www.brivandi.example"}, player_{g_}, rng_{seed} {
    g_.Form_Resize(false);
    g_.activated();
  }

  Game& game() { return g_; }

  // One input.
  void step() {
    const int kind = chance(100);
    if (kind < 45) {
      player_.move();
    } else if (kind < 75) {
      pressSomewhere();
    } else if (kind < 78) {
      command();
    } else if (kind < 79) {
      g_.Carta_KeyDown(1 + chance(40), chance(10) ? 112 + chance(4) : kF2);
    } else {  // time passes, a little or a lot
      clock_.advance(chance(3) ? chance(300) / 1000.0 : 0.5 + chance(5000) / 1000.0);
      g_.tick();
    }
  }

  // One whole game from its deal: played sensibly until it is won or stuck.
  bool wholeGame() {
    g_.Carta_KeyDown(1, kF2);
    clock_.advance(3);
    g_.tick();
    return player_.playOut();
  }

 private:
  struct NullHost : Host {};

  int chance(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  int button() {
    const int r = chance(10);
    return r < 6 ? kLeft : r < 8 ? kRight : r < 9 ? 4 : 8;
  }
  std::pair<double, double> pointIn(const Pic& p) {
    return {p.left + chance(std::max(1, p.width)), p.top + chance(std::max(1, p.height))};
  }

  void pressSomewhere() {
    std::pair<double, double> pt;
    switch (chance(6)) {
      case 0:
        pt = pointIn(g_.table().carta[1 + chance(kCards)]);
        break;
      case 1:
        pt = pointIn(g_.table().dorso[chance(kBacks)]);
        break;
      case 2:
        pt = {386 + chance(56), 14 + chance(101)};
        break;  // the stock place
      case 3:
        pt = {171 + chance(149), 311 + chance(49)};
        break;  // the OK button
      case 4:
        pt = pointIn(g_.table().picture1);
        break;
      default:
        pt = {chance(kTableW), chance(kTableH)};
        break;
    }
    if (pt.first < 0 || pt.first >= kTableW || pt.second < 0 || pt.second >= kTableH) return;
    const int b = button();
    g_.press(b, pt.first, pt.second);
    if (chance(4)) g_.release(b, pt.first, pt.second);
  }

  void command() {
    switch (chance(9)) {
      case 0:
        if (chance(20) == 0) g_.nuova_Click();
        break;
      case 1:
        g_.suoni_Click();
        break;
      case 2:
        g_.regole_italiano_Click();
        break;
      case 3:
        g_.english_Click();
        break;
      case 4:
        g_.about_Click();
        break;
      case 5:
        g_.TxtItaliano_Click();
        break;
      case 6:
        g_.TxtEnglish_Click();
        break;
      case 7:
        g_.Text4_Click();
        break;
      default:
        g_.Form_Resize(chance(2) == 0);
        break;
    }
  }

  ManualClock clock_;
  SystemRandom deals_;
  NullHost host_;
  Game g_;
  Player player_;
  std::mt19937 rng_;
};

}  // namespace zelora::testing
