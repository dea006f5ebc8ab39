#include "table.h"

#include <algorithm>
#include <optional>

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
  place(panel(Panel::TxtItaliano), 0, 405, kRulesW, kRulesH, false);
  panel(Panel::TxtItaliano).z = ++topControl_;
  for (int suitBase : {20, 10, 0, 30}) {
    for (int r = 1; r <= 10; ++r) {
      CardPic& c = carta[suitBase + r];
      place(c, 510, 220, kCardW, kCardH, false);
      c.z = ++topControl_;
    }
  }
  place(panel(Panel::TxtEnglish), 305, 410, kRulesW, kRulesH, false);
  panel(Panel::TxtEnglish).z = ++topControl_;
  place(panel(Panel::Text4), 505, 325, kAboutW, kAboutH, false);
  panel(Panel::Text4).z = ++topControl_;
  place(picture1, 40, 0, kLogoW, kLogoH, true);
  picture1.z = ++topControl_;
  place(sfondo, 590, 20, 504, 404, false);
  sfondo.z = ++topControl_;

  // Image layer, bottom to top.
  place(mask, 140, 80, kSplashW, kSplashH, true);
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
  line[1] = {false, kOkLeft, kOkBottom, kOkRight, kOkBottom, SysColour::WindowFrame, 0};
  line[2] = {false, kOkRight, kOkTop, kOkRight, kOkBottom, SysColour::WindowFrame, 0};
  line[3] = {false, kOkRight, kOkTop, kOkLeft, kOkTop, SysColour::WindowBackground, 0};
  line[4] = {false, kOkLeft, kOkTop, kOkLeft, kOkBottom, SysColour::WindowBackground, 0};
  for (int i = 1; i <= 4; ++i) line[i].z = ++topImage_;
  place(spot, 0, 0, kSpotW, kSpotH, false);
  spot.z = ++topImage_;
}

void Table::print(const std::string& text) {
  printed.push_back({printX, printY, text, foreColour, fontPoints});
  printX = 0;
  printY += fontPoints * kPixelsPerPoint * 1.15;  // one line of the current font, near enough
}

void Table::clearText() {
  printed.clear();
  printX = 0;
  printY = 0;
}

namespace {

// A shown picture with its place in the stacking order.
struct Ranked {
  Layer layer;
  int z;
  Table::Shown what;
};

// Whether `a` lies above `b`: a higher layer always covers a lower one; within
// a layer, the higher rank.
bool above(const Ranked& a, const Ranked& b) { return a.layer != b.layer ? a.layer > b.layer : a.z > b.z; }

// Calls `f` for every picture that shows, in no particular order. Which
// pictures belong to which layer is said here and nowhere else.
template <class F>
void forEachShown(const Table& t, F f) {
  using S = Table::Shown;
  for (int i = 0; i < kBacks; ++i)
    if (t.dorso[i].shown) f(Ranked{Layer::Images, t.dorso[i].z, {S::Back, i}});
  if (t.mask.shown) f(Ranked{Layer::Images, t.mask.z, {S::Splash}});
  if (t.spot.shown) f(Ranked{Layer::Images, t.spot.z, {S::Spot}});
  for (int i = 1; i <= 4; ++i)
    if (t.line[i].shown) f(Ranked{Layer::Images, t.line[i].z, {S::Line, i}});
  for (int id = 1; id <= kCards; ++id)
    if (t.carta[id].shown) f(Ranked{Layer::Controls, t.carta[id].z, {S::Card, id}});
  if (t.picture1.shown) f(Ranked{Layer::Controls, t.picture1.z, {S::Logo}});
  for (int p = 0; p < 3; ++p)
    if (t.panels[p].shown) f(Ranked{Layer::Controls, t.panels[p].z, {S::PanelBox, p}});
}

}  // namespace

std::vector<Table::Shown> Table::stack() const {
  std::vector<Ranked> shown;
  shown.reserve(kCards + kBacks + 10);
  forEachShown(*this, [&](const Ranked& r) { shown.push_back(r); });
  std::sort(shown.begin(), shown.end(), [](const Ranked& a, const Ranked& b) { return above(b, a); });
  std::vector<Shown> out;
  out.reserve(shown.size());
  for (const Ranked& r : shown) out.push_back(r.what);
  return out;
}

const Pic& Table::box(Shown s) const {
  switch (s.kind) {
    case Shown::Card:
      return carta[s.index];
    case Shown::Back:
      return dorso[s.index];
    case Shown::Logo:
      return picture1;
    case Shown::PanelBox:
      return panels[s.index];
    case Shown::Splash:
      return mask;
    case Shown::Spot:
    case Shown::Line:  // a line has no box; nothing asks for one
      break;
  }
  return spot;
}

Target pick(const Table& t, double x, double y) {
  // The top of the stack under the point: the last that stack() would list.
  std::optional<Ranked> top;
  forEachShown(t, [&](const Ranked& r) {
    if (r.what.kind != Table::Shown::Line && t.box(r.what).contains(x, y) && (!top || above(r, *top))) top = r;
  });
  if (!top) return {Target::Bare, 0};
  switch (top->what.kind) {
    case Table::Shown::Card:
      return {Target::Card, top->what.index};
    case Table::Shown::Back:
      return {Target::Back, top->what.index};
    case Table::Shown::Logo:
      return {Target::Logo, 0};
    case Table::Shown::PanelBox:
      return {Target::PanelHit, top->what.index};
    case Table::Shown::Spot:
      return {Target::Spot, 0};
    case Table::Shown::Splash:
    case Table::Shown::Line:
      break;
  }
  return {Target::Nothing, 0};  // the splash takes presses and does nothing
}

}  // namespace zelora
