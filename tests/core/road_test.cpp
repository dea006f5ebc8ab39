// The game's public road: presses and releases at table points, the menu and
// key commands, and time. A press reaches only what shows, and nothing on the
// road but a new deal touches the deal order.
#include <array>
#include <random>

#include "fixture.h"

namespace zelora::testing {
namespace {

// The shuffle and the pictures' own handlers are behind the road.
template <class G>
concept CanShuffle = requires(G& g) {
  g.Mescola();
};
template <class G>
concept CanPressACardById = requires(G& g) {
  g.Carta_MouseDown(30, kLeft);
};
template <class G>
concept CanClickABackByIndex = requires(G& g) {
  g.dorso_Click(0);
};
static_assert(!CanShuffle<Game>);
static_assert(!CanPressACardById<Game>);
static_assert(!CanClickABackByIndex<Game>);

struct Road : GameFixture {};

// A ten that lies face down, in the stock or under a back of the triangle:
// presses with every button all over the back it lies under take nothing away.
TEST_F(Road, APressOnAFaceDownTenRemovesNothing) {
  start();  // position p holds card p: tens 10 (under back 10), 20 and 30, 40 (stock)
  const struct {
    int id;
    int back;
  } cases[] = {{30, 0}, {40, 0}, {10, 10}};
  for (auto c : cases) {
    const BackPic& back = t().dorso[c.back];
    ASSERT_TRUE(back.shown);
    for (int button : {kLeft, kRight, 4, 8})
      for (double y = back.top; y < back.top + back.height; y += 3)
        for (double x = back.left; x < back.left + back.width; x += 3) {
          if (pick(t(), x, y) != Target{Target::Back, c.back}) continue;
          g.press(button, x, y);
          ASSERT_EQ(g.tolte(), 0) << "card " << c.id << " at " << x << "," << y;
          ASSERT_FALSE(card(c.id).shown) << "card " << c.id;
          ASSERT_NE(card(c.id).tag, "o") << "card " << c.id;
        }
  }
  EXPECT_EQ(g.stato(), Game::Stato::Nothing);
  EXPECT_EQ(host.plays, 0) << "no press on a back makes a sound; only a click does";

  // Turned face up into the waste, the stock's ten goes at a click.
  clickBack(0);  // 29, 30, 31
  ASSERT_TRUE(clickable(30));
  clickCard(30);
  EXPECT_EQ(g.tolte(), 1);
  EXPECT_EQ(card(30).tag, "o");
}

// Mid-game, every input of the road but New Game and F2 (and the win's spot,
// which the game does not reach here) leaves the deal in play alone.
TEST_F(Road, NoInputButANewDealShufflesMidGame) {
  start();
  clickCard(22);  // a bottom-row pair: 22 (a 2) and 28 (an 8)
  clickCard(28);
  ASSERT_EQ(g.tolte(), 1);
  const auto order = g.mazzo();
  const auto generation = g.generation();
  std::mt19937 rng(17);
  auto chance = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int i = 0; i < 20000 && g.tolte() < 22; ++i) {
    switch (chance(12)) {
      case 0:
        g.suoni_Click();
        break;
      case 1:
        g.regole_italiano_Click();
        break;
      case 2:
        g.english_Click();
        break;
      case 3:
        g.about_Click();
        break;
      case 4:
        g.panelClicked(static_cast<Panel>(chance(3)));
        break;
      case 5:
        g.Carta_KeyDown(1 + chance(kCards), 112 + chance(kF2 - 112));  // F1 and the like, not F2
        break;
      case 6:
        g.Form_Resize(chance(2) == 0);
        g.activated();
        break;
      case 7:
        wait(chance(5000) / 1000.0);
        break;
      default: {
        const double x = chance(kTableW), y = chance(kTableH);
        const int button = std::array{kLeft, kLeft, kRight, 4}[chance(4)];
        g.press(button, x, y);
        if (chance(2)) g.release(button, x, y);
      }
    }
    ASSERT_EQ(g.mazzo(), order) << "input " << i;
    ASSERT_EQ(g.generation(), generation) << "input " << i;
  }
  EXPECT_LT(g.tolte(), 22) << "the game was won, and the spot's deal would follow";
}

}  // namespace
}  // namespace zelora::testing
