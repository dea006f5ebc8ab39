// A game on a fake clock with a chosen deal order, and ways to press at its pictures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "deals.h"
#include "game.h"
#include "player.h"
#include "test_position.h"

namespace zelora::testing {

using autoplay::identityOrder;
using autoplay::idsForValues;
using autoplay::Player;
using autoplay::winnableOrder;

struct RecordingHost : Host {
  int setups = 0;
  int plays = 0;
  std::vector<std::string> urls;
  void setupSound() override { ++setups; }
  void playSound() override { ++plays; }
  void openUrl(const std::string& a) override { urls.push_back(a); }
};

struct GameFixture : ::testing::Test {
  ManualClock clock;
  ScriptedRandom random;
  RecordingHost host;
  Game g{clock, random, host, "www.brivandi.example"};

  // Shows the window, deals `order` and waits out the splash.
  void start(const std::vector<int>& order = identityOrder(), std::initializer_list<int> lucky = {7, 21, 42, 63, 90}) {
    g.Form_Resize(false);
    random.pushDeal(order);
    random.pushLucky(lucky);
    g.activated();
    wait(3);
  }
  // Deals `order` at once with F2 and waits out the splash.
  void redeal(const std::vector<int>& order) {
    g.Carta_KeyDown(1, kF2);
    random.pushDeal(order);
    wait(3);
  }
  // The identity order with the cards at two positions swapped.
  static std::vector<int> swapped(int pos1, int pos2) {
    std::vector<int> o = identityOrder();
    std::swap(o[pos1 - 1], o[pos2 - 1]);
    return o;
  }
  void wait(double seconds) {
    clock.advance(seconds);
    g.tick();
  }
  const Table& t() const { return g.table(); }
  const CardPic& card(int id) const { return t().carta[id]; }
  const CardPic& at(int pos) const { return t().carta[g.mazzo()[pos]]; }
  int idAt(int pos) const { return g.mazzo()[pos]; }

  // A point where a press reaches `target`, if any.
  std::optional<std::pair<double, double>> pointOf(Target target, const Pic& p) const {
    return autoplay::pointOf(t(), target, p);
  }
  bool clickable(int id) const { return pointOf({Target::Card, id}, card(id)).has_value(); }
  void clickCard(int id, int button = kLeft) {
    auto p = pointOf({Target::Card, id}, card(id));
    ASSERT_TRUE(p) << "card " << id << " cannot be pressed";
    g.press(button, p->first, p->second);
    g.release(button, p->first, p->second);
  }
  void clickBack(int index) {
    auto p = pointOf({Target::Back, index}, t().dorso[index]);
    ASSERT_TRUE(p) << "back " << index << " cannot be pressed";
    g.press(kLeft, p->first, p->second);
    g.release(kLeft, p->first, p->second);
  }
  void pressTable(double x, double y, int button = kLeft) {
    ASSERT_EQ(pick(t(), x, y).kind, Target::Bare) << x << "," << y;
    g.press(button, x, y);
    g.release(button, x, y);
  }
  bool onTable(const Pic& p) const { return p.shown && !Table::parked(p); }
};

}  // namespace zelora::testing
