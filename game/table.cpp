#include "table.h"

namespace zelora {

namespace {

void place(Pic& p, double left, double top, int width, int height, bool shown) {
  p.left = left;
  p.top = top;
  p.width = width;
  p.height = height;
  p.shown = shown;
}

}  // namespace

Table::Table() {
  // Control layer, bottom to top.
  place(panel(Panel::TxtItaliano), 0, 405, 301, 231, false);
  panel(Panel::TxtItaliano).z = ++topControl_;
  for (int suitBase : {20, 10, 0, 30}) {
    for (int r = 1; r <= 10; ++r) {
      CardPic& c = carta[suitBase + r];
      place(c, 510, 220, kCardW, kCardH, false);
      c.z = ++topControl_;
    }
  }
  place(panel(Panel::TxtEnglish), 305, 410, 301, 231, false);
  panel(Panel::TxtEnglish).z = ++topControl_;
  place(panel(Panel::Text4), 505, 325, 226, 81, false);
  panel(Panel::Text4).z = ++topControl_;
  place(picture1, 40, 0, 97, 31, true);
  picture1.z = ++topControl_;
  place(sfondo, 590, 20, 504, 404, false);
  sfondo.z = ++topControl_;

  // Image layer, bottom to top.
  place(mask, 140, 80, 230, 214, true);
  mask.z = ++topImage_;
  for (int i : {1, 0}) {
    place(dorso[i], 500, i == 0 ? 10 : 110, kBackW, kBackH, false);
    dorso[i].z = ++topImage_;
  }
  for (int i = 2; i < kBacks; ++i) {
    place(dorso[i], 500, 110, kBackW, kBackH, false);
    dorso[i].z = ++topImage_;
  }
  for (int row = 1, p = 1; row <= 6; ++row) {
    for (int k = 1; k <= row; ++k) dorso[p++].tag = std::to_string(row);
  }
  line[1] = {false, 170, 360, 320, 360, SysColour::WindowFrame, 0};
  line[2] = {false, 320, 310, 320, 360, SysColour::WindowFrame, 0};
  line[3] = {false, 320, 310, 170, 310, SysColour::WindowBackground, 0};
  line[4] = {false, 170, 310, 170, 360, SysColour::WindowBackground, 0};
  for (int i = 1; i <= 4; ++i) line[i].z = ++topImage_;
  place(spot, 0, 0, 498, 399, false);
  spot.z = ++topImage_;
}

void Table::print(const std::string& text) {
  printed.push_back({printX, printY, text, foreColour, fontPoints});
  printX = 0;
  printY += fontPoints * 5.0 / 3.0 * 1.15;  // one line of the current font, near enough
}

void Table::clearText() {
  printed.clear();
  printX = 0;
  printY = 0;
}

Target pick(const Table& t, double x, double y) {
  Target best;
  int bestZ = -1;
  auto consider = [&](const Pic& p, Target::Kind kind, int index) {
    if (p.shown && p.z > bestZ && p.contains(x, y)) {
      bestZ = p.z;
      best = {kind, index};
    }
  };
  for (int id = 1; id <= kCards; ++id) consider(t.carta[id], Target::Card, id);
  consider(t.picture1, Target::Logo, 0);
  for (int p = 0; p < 3; ++p) consider(t.panels[p], Target::PanelHit, p);
  if (bestZ >= 0) return best;

  for (int i = 0; i < kBacks; ++i) consider(t.dorso[i], Target::Back, i);
  consider(t.spot, Target::Spot, 0);
  consider(t.mask, Target::Nothing, 0);  // the splash takes presses and does nothing
  if (bestZ >= 0) return best;
  return {Target::Bare, 0};
}

}  // namespace zelora
