// What the screen should show for a table state, checked at the places that
// matter: each card's edge (and its selection frame), each back's lattice, the
// bare background, the printed texts, the splash, the spot, the panels and the
// OK button's lines. Only pixels that no other picture covers are looked at.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "table.h"
#include "x_session.h"

namespace zelora::e2e {

// Colour classes of the artwork, loose enough for artwork changes.
inline bool isBlack(Rgb c) { return c.r < 80 && c.g < 80 && c.b < 80; }
inline bool isCardWhite(Rgb c) { return c.r >= 245 && c.g >= 245 && c.b >= 245; }
// The inside of a face next to its edge: white in the artwork, light in any case.
inline bool isLight(Rgb c) { return c.r > 170 && c.g > 170 && c.b > 170; }
inline bool isGreyish(Rgb c, int spread = 24) {
  const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  return hi - lo <= spread;
}
inline bool near(Rgb c, int r, int g, int b, int tol) {
  return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
}
inline bool isMint(Rgb c) { return c.g > 190 && c.r > 150 && c.g > c.r + 10 && c.g > c.b + 5; }
inline bool isSpotYellow(Rgb c) { return c.r > 220 && c.g > 180 && c.b < 170 && c.r - c.b > 80; }
inline bool isPaleYellow(Rgb c) { return c.r > 225 && c.g > 215 && c.b > 140 && c.b < 215 && c.r - c.b > 25; }

// Places are real numbers; the window puts pictures on whole pixels.
inline int whole(double v) { return int(std::floor(v + 0.5)); }

// What lies on top at each table pixel, in painting order: the drawing surface,
// the image layer (backs, splash, spot, lines), the control layer (cards, logo),
// then the panels.
class TopMap {
 public:
  enum Kind { Surface, Back, Mask, Spot, Line, Card, Logo, Panel };
  struct Item {
    Kind kind;
    int index;
    int x, y, w, h;
  };
  explicit TopMap(const Table& t);
  // The item on top at a table pixel, or nullptr for the bare surface.
  const Item* at(int x, int y) const;
  bool is(int x, int y, Kind kind, int index) const {
    const Item* i = at(x, y);
    return i ? (i->kind == kind && i->index == index) : kind == Surface;
  }
  const std::vector<Item>& items() const { return items_; }

 private:
  std::vector<Item> items_;
  std::vector<int> top_;  // index into items_ + 1, 0 for the surface
};

// Checks a 500 x 400 picture of the table against the state `t`. `back` is a
// picture of one whole card back as the window paints it (64 x 102), used for
// the lattice of every back; empty to leave backs unchecked. Returns what is
// wrong, empty when the screen shows the state.
std::vector<std::string> checkTable(const Image& shot, const Table& t, const Image& back);

// Whether a 64 x 102 picture is a card back: only greys, both dark and light.
bool looksLikeBack(const Image& back, std::string& why);

}  // namespace zelora::e2e
