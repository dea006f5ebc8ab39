/*
 * Checks a screen grab of the table against the table's model, piece by piece. TopMap collects
 * every shown piece that overlaps the table into three layers (images, then controls, then
 * panels), orders each layer by z and records, for each table pixel, which piece is drawn on top
 * there. checkTable walks those pieces and probes only the pixels each one owns in the map, so
 * covered parts are never judged. It then checks the uncovered table, the stock's field and the
 * black printed texts, and returns one message per failing check. looksLikeBack judges the
 * reference back image, and checkTable skips the back comparison when that image has the wrong
 * width.
 */
#include "table_check.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace zelora::e2e {

namespace {

// Formats a colour as lowercase "#rrggbb"; for example {255, 0, 16} gives "#ff0010". The buffer
// leaves room beyond the 7 characters and the terminator.
std::string colour(Rgb c) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

// True when the picture overlaps the table at all, even by one pixel; a picture with left equal to
// kTableW is off the table.
bool onTable(const Pic& p) {
  return p.left < kTableW && p.top < kTableH && p.left + p.width > 0 && p.top + p.height > 0;
}

// Counts probes and failures of one picture, and remembers the first failure.
struct Tally {
  int probes = 0;
  int bad = 0;
  std::string first;
  // Every call counts as a probe, and only the first failure keeps its text and the colour found
  // there, so a report names one example pixel.
  void check(bool ok, const Image& s, int x, int y, const char* what) {
    ++probes;
    if (ok) return;
    if (bad++ == 0) {
      std::ostringstream o;
      o << what << " at (" << x << ", " << y << ") is " << colour(s.at(x, y));
      first = o.str();
    }
  }
};

// A printed text's box in table pixels, generous: 12-point text is 20 pixels high.
struct Box {
  int x0, y0, x1, y1;
  // Both bounds are inclusive.
  bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
Box textBox(const Printed& p) {
  const int n = int(p.text.size());
  // Width is estimated as n characters at perChar each, with margins of 2 pixels left and above, 4
  // right and 2 below; an empty text still gets a 6-pixel-wide box.
  const double perChar = p.points * kPixelsPerPoint * 0.75, height = p.points * kPixelsPerPoint * 1.4;
  return {int(p.x) - 2, int(p.y) - 2, int(p.x + perChar * n) + 4, int(p.y + height) + 2};
}

// Inclusive bounds; the bare-background check skips this rectangle, which has its own check
// further down.
constexpr Box kStockField{378, 7, 446, 116};  // the stock's field and its edges on the background

}  // namespace

// Panels always end up over controls, and controls over images, whatever their z; z orders pieces
// only within a layer.
TopMap::TopMap(const Table& t) : top_(std::size_t(kTableW) * kTableH, 0) {
  struct Ranked {
    int z;
    Item item;
  };
  std::vector<Ranked> images, controls, panels;
  for (int i = 0; i < kBacks; ++i) {
    const BackPic& b = t.dorso[i];
    if (b.shown && onTable(b)) images.push_back({b.z, {Back, i, whole(b.left), whole(b.top), b.width, b.height}});
  }
  if (t.mask.shown && onTable(t.mask))
    images.push_back({t.mask.z, {Mask, 0, whole(t.mask.left), whole(t.mask.top), t.mask.width, t.mask.height}});
  if (t.spot.shown && onTable(t.spot))
    images.push_back({t.spot.z, {Spot, 0, whole(t.spot.left), whole(t.spot.top), t.spot.width, t.spot.height}});
  for (int i = 1; i <= 4; ++i) {
    const zelora::Line& l = t.line[i];
    if (!l.shown) continue;
    const int x1 = whole(std::min(l.x1, l.x2)), x2 = whole(std::max(l.x1, l.x2));
    const int y1 = whole(std::min(l.y1, l.y2)), y2 = whole(std::max(l.y1, l.y2));
    images.push_back({l.z, {Line, i, x1, y1, x2 - x1 + 1, y2 - y1 + 1}});
  }
  for (int id = 1; id <= kCards; ++id) {
    const CardPic& c = t.carta[id];
    if (c.shown && onTable(c)) controls.push_back({c.z, {Card, id, whole(c.left), whole(c.top), c.width, c.height}});
  }
  const Pic& logo = t.picture1;
  if (logo.shown && onTable(logo))
    controls.push_back({logo.z, {Logo, 0, whole(logo.left), whole(logo.top), logo.width, logo.height}});
  for (int i = 0; i < 3; ++i) {
    const Pic& p = t.panels[i];
    if (p.shown && onTable(p)) panels.push_back({p.z, {Panel, i, whole(p.left), whole(p.top), p.width, p.height}});
  }
  for (auto* layer : {&images, &controls, &panels}) {
    // The stable sort keeps the order of pieces that share a z, so backs stay in index order ahead
    // of the mask, the spot and the lines.
    std::stable_sort(layer->begin(), layer->end(), [](const Ranked& a, const Ranked& b) { return a.z < b.z; });
    for (const Ranked& r : *layer) items_.push_back(r.item);
  }
  // Later items overwrite earlier ones, so the last item covering a pixel wins. The map stores n +
  // 1 so that 0 can mean that no item covers the pixel.
  for (std::size_t n = 0; n < items_.size(); ++n) {
    const Item& i = items_[n];
    for (int y = std::max(0, i.y); y < std::min(kTableH, i.y + i.h); ++y)
      for (int x = std::max(0, i.x); x < std::min(kTableW, i.x + i.w); ++x)
        top_[std::size_t(y) * kTableW + x] = int(n) + 1;
  }
}

// Coordinates off the table and uncovered pixels both give nullptr.
const TopMap::Item* TopMap::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= kTableW || y >= kTableH) return nullptr;
  const int n = top_[std::size_t(y) * kTableW + x];
  return n ? &items_[std::size_t(n - 1)] : nullptr;
}

bool looksLikeBack(const Image& back, std::string& why) {
  if (back.width() != kBackW || back.height() != kBackH) {
    why = "wrong size";
    return false;
  }
  int dark = 0, light = 0, total = 0;
  // Every second pixel is sampled, 6 pixels in from each edge. Any clearly coloured sample fails
  // at once. Since samples are grey, red alone ranks them as dark or light.
  for (int y = 6; y < kBackH - 6; y += 2)
    for (int x = 6; x < kBackW - 6; x += 2) {
      const Rgb c = back.at(x, y);
      ++total;
      if (!isGreyish(c, 30)) {
        why = "a coloured pixel " + colour(c) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        return false;
      }
      if (c.r < 80) ++dark;
      if (c.r > 180) ++light;
    }
  // Both tones must make up at least a tenth of the samples, with integer division; with 200
  // samples that means 20 dark and 20 light.
  if (dark < total / 10 || light < total / 10) {
    why = "no lattice: " + std::to_string(dark) + " dark and " + std::to_string(light) + " light of " +
          std::to_string(total);
    return false;
  }
  return true;
}

std::vector<std::string> checkTable(const Image& s, const Table& t, const Image& back) {
  std::vector<std::string> problems;
  const TopMap map(t);
  auto report = [&](const std::string& what, const Tally& tally) {
    if (tally.bad == 0) return;
    std::ostringstream o;
    o << what << ": " << tally.bad << " of " << tally.probes << " probes wrong, first: " << tally.first;
    problems.push_back(o.str());
  };
  // Points outside the grab read as a default Rgb instead of reading out of bounds.
  auto px = [&](int x, int y) { return s.contains(x, y) ? s.at(x, y) : Rgb{}; };

  for (const TopMap::Item& item : map.items()) {
    const auto mine = [&](int x, int y) { return map.is(x, y, item.kind, item.index); };
    const int L = item.x, T = item.y;
    Tally tally;
    std::ostringstream name;
    switch (item.kind) {
      case TopMap::Card: {
        const CardPic& c = t.carta[item.index];
        name << "card " << item.index << (c.frame ? " (framed)" : "") << " at (" << L << ", " << T << ")";
        // Edges must be exact; the face beside them is light but may carry a
        // little of the artwork.
        Tally inside;
        // Edge probes start 8 pixels from the corners, every second pixel, and run only where both
        // the edge pixel and its inner neighbour belong to this card. The left and top edges must
        // also not be the mid grey of a frame's outer ring.
        if (!c.frame) {
          // A face: white with a one-pixel black edge.
          for (int y = T + 8; y <= T + kCardH - 8; y += 2) {
            if (mine(L, y) && mine(L + 1, y)) {
              tally.check(isBlack(px(L, y)) && !near(px(L, y), 128, 128, 128, 36), s, L, y, "left edge");
              inside.check(isLight(px(L + 1, y)), s, L + 1, y, "face inside its left edge");
            }
            if (mine(L + kCardW - 1, y) && mine(L + kCardW - 2, y)) {
              tally.check(isBlack(px(L + kCardW - 1, y)), s, L + kCardW - 1, y, "right edge");
              inside.check(isLight(px(L + kCardW - 2, y)), s, L + kCardW - 2, y, "face inside its right edge");
            }
          }
          for (int x = L + 8; x <= L + kCardW - 8; x += 2) {
            if (mine(x, T) && mine(x, T + 1)) {
              tally.check(isBlack(px(x, T)) && !near(px(x, T), 128, 128, 128, 36), s, x, T, "top edge");
              inside.check(isLight(px(x, T + 1)), s, x, T + 1, "face inside its top edge");
            }
            if (mine(x, T + kCardH - 1) && mine(x, T + kCardH - 2)) {
              tally.check(isBlack(px(x, T + kCardH - 1)), s, x, T + kCardH - 1, "bottom edge");
              inside.check(isLight(px(x, T + kCardH - 2)), s, x, T + kCardH - 2, "face inside its bottom edge");
            }
          }
        } else {
          // The sunken frame: grey and black rings on the left and top, white
          // and light grey on the right and bottom; the face 2 pixels further in.
          const int W = kCardW + 2 * kFrame;
          // A framed card spans kCardW + 2 * kFrame by kCardH + 2 * kFrame. Each probe needs the
          // outer ring pixel and the face pixel 3 further in to belong to this card.
          for (int y = T + 8; y <= T + kCardH + 2 * kFrame - 8; y += 2) {
            if (mine(L, y) && mine(L + 3, y)) {
              tally.check(near(px(L, y), 128, 128, 128, 36), s, L, y, "frame's outer left ring");
              tally.check(isBlack(px(L + 1, y)), s, L + 1, y, "frame's inner left ring");
              tally.check(isBlack(px(L + 2, y)), s, L + 2, y, "face's left edge inside the frame");
              inside.check(isLight(px(L + 3, y)), s, L + 3, y, "face inside its left edge");
            }
            if (mine(L + W - 4, y) && mine(L + W - 1, y)) {
              inside.check(isLight(px(L + W - 4, y)), s, L + W - 4, y, "face inside its right edge");
              tally.check(isBlack(px(L + W - 3, y)), s, L + W - 3, y, "face's right edge inside the frame");
              tally.check(near(px(L + W - 2, y), 192, 192, 192, 30), s, L + W - 2, y, "frame's inner right ring");
              tally.check(isCardWhite(px(L + W - 1, y)), s, L + W - 1, y, "frame's outer right ring");
            }
          }
          const int H = kCardH + 2 * kFrame;
          for (int x = L + 8; x <= L + W - 8; x += 2) {
            if (mine(x, T) && mine(x, T + 3)) {
              tally.check(near(px(x, T), 128, 128, 128, 36), s, x, T, "frame's outer top ring");
              tally.check(isBlack(px(x, T + 1)), s, x, T + 1, "frame's inner top ring");
              tally.check(isBlack(px(x, T + 2)), s, x, T + 2, "face's top edge inside the frame");
              inside.check(isLight(px(x, T + 3)), s, x, T + 3, "face inside its top edge");
            }
            if (mine(x, T + H - 4) && mine(x, T + H - 1)) {
              inside.check(isLight(px(x, T + H - 4)), s, x, T + H - 4, "face inside its bottom edge");
              tally.check(isBlack(px(x, T + H - 3)), s, x, T + H - 3, "face's bottom edge inside the frame");
              tally.check(near(px(x, T + H - 2), 192, 192, 192, 30), s, x, T + H - 2, "frame's inner bottom ring");
              tally.check(isCardWhite(px(x, T + H - 1)), s, x, T + H - 1, "frame's outer bottom ring");
            }
          }
        }
        // Face probes report only when more than a fifth of them fail; with 40 probes, 8 failures
        // pass and 9 are reported. Any edge failure is reported.
        if (inside.bad * 5 > inside.probes) report(name.str(), inside);
        report(name.str(), tally);
        break;
      }
      case TopMap::Back: {
        name << "back " << item.index << " at (" << L << ", " << T << ")";
        // A reference back of the wrong size gives no comparison and no report.
        if (back.width() != kBackW) break;
        for (int dy = 4; dy < kBackH - 4; ++dy)
          for (int dx = 4; dx < kBackW - 4; ++dx) {
            if (!mine(L + dx, T + dy)) continue;
            const Rgb want = back.at(dx, dy);
            tally.check(near(px(L + dx, T + dy), want.r, want.g, want.b, 40), s, L + dx, T + dy, "lattice");
          }
        // A few stray pixels are allowed, up to the larger of 3 and one in 200; 4000 probes may
        // have 20 failures.
        if (tally.bad > std::max(3, tally.probes / 200)) report(name.str(), tally);
        break;
      }
      case TopMap::Mask: {
        name << "splash at (" << L << ", " << T << ")";
        Tally mint;
        // A narrow strip 8 to 20 pixels in from the left is probed, every 10 pixels down and 10
        // pixels clear of the top and bottom.
        for (int dy = 10; dy < item.h - 10; dy += 10)
          for (int dx = 8; dx <= 20; dx += 4)
            if (mine(L + dx, T + dy)) mint.check(isMint(px(L + dx, T + dy)), s, L + dx, T + dy, "mint green");
        if (mint.probes > 0 && mint.bad * 5 > mint.probes) report(name.str(), mint);
        break;
      }
      case TopMap::Spot: {
        name << "spot at (" << L << ", " << T << ")";
        Tally yellow;
        // Twelve columns on five rows give at most 60 probes.
        for (int dy = 20; dy <= 60; dy += 10)
          for (int dx : {20, 40, 60, 80, 100, 120, 380, 400, 420, 440, 460, 475})
            if (mine(L + dx, T + dy)) yellow.check(isSpotYellow(px(L + dx, T + dy)), s, L + dx, T + dy, "yellow panel");
        if (yellow.probes > 0 && yellow.bad * 5 > yellow.probes) report(name.str(), yellow);
        break;
      }
      case TopMap::Line: {
        const zelora::Line& l = t.line[item.index];
        // A line drawn in the window-frame colour must look black; any other colour must look
        // white.
        const bool dark = l.colour == SysColour::WindowFrame;
        name << "Line" << item.index << " (" << (dark ? "window frame" : "window background") << ")";
        // A one-pixel-high rectangle is taken as horizontal. Probes run every fourth pixel and
        // skip 3 pixels at each end.
        const bool horizontal = item.h == 1;
        const int length = horizontal ? item.w : item.h;
        for (int k = 3; k < length - 3; k += 4) {
          const int x = horizontal ? L + k : L, y = horizontal ? T : T + k;
          if (!mine(x, y)) continue;
          const Rgb c = px(x, y);
          tally.check(dark ? isBlack(c) : isCardWhite(c), s, x, y, dark ? "black line" : "white line");
        }
        report(name.str(), tally);
        break;
      }
      case TopMap::Panel: {
        // A text panel: a white page with dark text, its scroll bar aside.
        name << "panel " << item.index << " at (" << L << ", " << T << ")";
        // A 22-pixel strip on the right, the scroll bar, is left out, except for Text4, which
        // keeps only a 4-pixel margin.
        const int right = item.index == int(zelora::Panel::Text4) ? item.w - 4 : item.w - 22;
        int white = 0, dark = 0, seen = 0;
        for (int dy = 4; dy < item.h - 4; dy += 2)
          for (int dx = 4; dx < right; dx += 2) {
            if (!mine(L + dx, T + dy)) continue;
            const Rgb c = px(L + dx, T + dy);
            ++seen;
            white += isCardWhite(c);
            dark += c.r < 110 && c.g < 110 && c.b < 110;
          }
        // Fails when under half the probes are white or fewer than 10 are dark.
        if (seen > 0 && (white * 2 < seen || dark < 10)) {
          std::ostringstream o;
          o << name.str() << ": " << white << " white and " << dark << " dark of " << seen << " probes";
          problems.push_back(o.str());
        }
        break;
      }
      // The logo and the surface get no probes of their own.
      case TopMap::Logo:
      case TopMap::Surface:
        break;
    }
  }

  // The bare background: never a card's white or black anywhere, apart from the
  // printed texts and the stock's field.
  std::vector<Box> texts;
  for (const Printed& p : t.printed) texts.push_back(textBox(p));
  Tally bare;
  for (int y = 0; y < kTableH; y += 2)
    for (int x = 0; x < kTableW; x += 2) {
      // Every second pixel that the map reports as Surface is checked.
      if (!map.is(x, y, TopMap::Surface, 0) || kStockField.contains(x, y)) continue;
      if (std::any_of(texts.begin(), texts.end(), [&](const Box& b) { return b.contains(x, y); })) continue;
      const Rgb c = px(x, y);
      bare.check(!isCardWhite(c) && !isBlack(c), s, x, y, "background");
    }
  report("bare table", bare);

  // The stock's pale-yellow field shows where no stock back lies.
  Tally field;
  // Probes a grid of 4 columns by 5 rows, 20 at most, and only where nothing lies over the field.
  for (int y = 20; y <= 100; y += 20)
    for (int x = 390; x <= 435; x += 15)
      if (map.is(x, y, TopMap::Surface, 0)) field.check(isPaleYellow(px(x, y)), s, x, y, "stock field");
  report("stock place without its back", field);

  // Black printed text (lucky numbers, congratulation, OK) shows where nothing covers it.
  for (const Printed& p : t.printed) {
    // Only texts with rgb 0 are checked.
    if (p.rgb != 0) continue;
    // The box allows 11 pixels per character and is 23 pixels high, bounds inclusive.
    const int x0 = whole(p.x), y0 = whole(p.y), x1 = x0 + 11 * int(p.text.size()), y1 = y0 + 22;
    bool covered = false;
    int black = 0;
    for (int y = y0; y <= y1 && !covered; ++y)
      for (int x = x0; x <= x1 && !covered; ++x) {
        // A text with any covered pixel is skipped entirely; otherwise it needs at least 8 black
        // pixels to count as printed.
        if (!map.is(x, y, TopMap::Surface, 0)) covered = true;
        black += isBlack(px(x, y));
      }
    if (!covered && black < 8)
      problems.push_back("text \"" + p.text + "\" at (" + std::to_string(x0) + ", " + std::to_string(y0) +
                         ") not printed: " + std::to_string(black) + " black pixels");
  }
  return problems;
}

}  // namespace zelora::e2e
