#include "pack_checks.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace zelora::packcheck {

namespace {

// Card units: the face is 62 x 100 at 1x; the edge is a 1-unit black line
// round a rectangle with corners of radius 3.5.
constexpr double kEdgeWidth = 1.0;
constexpr double kInnerRadius = 3.0;

// A pixel is paper when every channel is at least this light.
constexpr int kPaper = 215;

// Shapes of one size: their areas, and the sides of their boxes (give or take
// a pixel, and either way round), within this factor of each other. A
// candidate for the signs' size is at least this share of the largest shape.
constexpr double kSameSize = 1.3;
constexpr double kCandidateShare = 0.2;
// A sign drawn longer than the others by this much is a larger one.
constexpr double kLonger = 1.2;

// A pixel is saturated colour when its HSV saturation and value reach these.
constexpr double kSaturation = 0.4;
constexpr double kValue = 0.2;

// Coverage of a numeral's column at or below which it is empty, at or above
// which it is full.
constexpr double kEmpty = 0.15;
constexpr double kFull = 0.85;

const char* const kSuitNames[] = {"Denari", "Coppe", "Bastoni", "Spade"};

// The face on white paper, so that its transparent corners read as paper.
QImage onWhite(const QImage& face) {
  QImage out(face.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  p.drawImage(0, 0, face);
  return out;
}

bool isInk(QRgb px) { return std::min({qRed(px), qGreen(px), qBlue(px)}) < kPaper; }

// Where the card's edge line may colour a pixel: its centre lies less than half
// a pixel inside the line's inner side (a rounded rectangle), or outside it.
// (A hair under half, so that the column of paper beside a straight stretch of
// the line is paper, and the pixels the rounded corners graze are edge.)
bool inEdgeRing(int x, int y, QSize size, int scale) {
  const double hx = size.width() / 2.0, hy = size.height() / 2.0;
  const double inset = kEdgeWidth * scale, r = kInnerRadius * scale;
  const double qx = std::abs(x + 0.5 - hx) - (hx - inset - r);
  const double qy = std::abs(y + 0.5 - hy) - (hy - inset - r);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
  return outside > -0.48;
}

// The corner values' zones, in card units.
bool inValueZone(int x, int y, int scale) {
  const double cx = (x + 0.5) / scale, cy = (y + 0.5) / scale;
  return (cx < 14 && cy < 15) || (cx > 48 && cy > 85);
}

bool leftOut(int x, int y, QSize size, int scale) { return inEdgeRing(x, y, size, scale) || inValueZone(x, y, scale); }

// Flood fill over the ink of `m`, 8-connected, from (x, y); calls `visit` on
// each pixel and marks it in `seen`.
template <class Visit>
void flood(const Mask& m, int x, int y, std::vector<unsigned char>& seen, Visit visit) {
  std::vector<QPoint> todo{{x, y}};
  seen[std::size_t(y) * m.width + x] = 1;
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    visit(p);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = p.x() + dx, ny = p.y() + dy;
        if (nx < 0 || ny < 0 || nx >= m.width || ny >= m.height) continue;
        unsigned char& s = seen[std::size_t(ny) * m.width + nx];
        if (s || !m.at(nx, ny)) continue;
        s = 1;
        todo.emplace_back(nx, ny);
      }
  }
}

double hueOf(QRgb px) { return 360.0 * std::max(0.0f, QColor(px).hsvHueF()); }

bool saturated(QRgb px) {
  float h, s, v;
  QColor(px).getHsvF(&h, &s, &v);
  return s >= kSaturation && v >= kValue;
}

// Each suit's slab colour as a range of hues in degrees (from, to; wrapping
// past 360 for red): generous, so that any yellow or ochre, red, green or
// blue passes and the neighbouring suit's does not.
struct HueRange {
  double from, to;
  const char* name;
  bool holds(double h) const { return from <= to ? h >= from && h <= to : h >= from || h <= to; }
};
constexpr std::array<HueRange, 4> kSlabHues = {{
    {30, 70, "yellow/ochre"},
    {335, 20, "red"},
    {75, 170, "green"},
    {185, 260, "blue"},
}};

}  // namespace

QString cardName(int id) {
  static const char* const courts[] = {"Fante", "Cavallo", "Re"};
  const int rank = (id - 1) % 10 + 1;
  const QString suit = QLatin1String(kSuitNames[(id - 1) / 10]);
  if (rank == 1) return QStringLiteral("Asso di ") + suit;
  if (rank >= 8) return QStringLiteral("%1 di %2").arg(QLatin1String(courts[rank - 8]), suit);
  return QStringLiteral("%1 di %2").arg(rank).arg(suit);
}

int Mask::count() const { return int(std::count(on.begin(), on.end(), 1)); }

Mask inkMask(const QImage& face, int scale) {
  const QImage img = onWhite(face);
  Mask m{img.width(), img.height(), std::vector<unsigned char>(std::size_t(img.width()) * img.height())};
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      m.on[std::size_t(y) * m.width + x] = !leftOut(x, y, img.size(), scale) && isInk(img.pixel(x, y));
  return m;
}

Mask silhouette(const QImage& face, int scale) {
  Mask m = inkMask(face, scale);
  const QSize size(m.width, m.height);
  // The outside: the paper reached from the edge ring and the value zones,
  // 4-connected so that it does not slip through a diagonal outline.
  std::vector<unsigned char> outside(m.on.size());
  std::vector<QPoint> todo;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (leftOut(x, y, size, scale)) {
        outside[std::size_t(y) * m.width + x] = 1;
        todo.emplace_back(x, y);
      }
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint n = p + d;
      if (n.x() < 0 || n.y() < 0 || n.x() >= m.width || n.y() >= m.height) continue;
      const std::size_t i = std::size_t(n.y()) * m.width + n.x();
      if (outside[i] || m.on[i]) continue;
      outside[i] = 1;
      todo.push_back(n);
    }
  }
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      const std::size_t i = std::size_t(y) * m.width + x;
      m.on[i] = !outside[i];
    }
  return m;
}

std::vector<Shape> shapes(const QImage& face, int scale) {
  const Mask m = inkMask(face, scale);
  const QSize size(m.width, m.height);
  std::vector<unsigned char> seen(m.on.size());
  std::vector<Shape> out;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      if (!m.at(x, y) || seen[std::size_t(y) * m.width + x]) continue;
      Shape s;
      flood(m, x, y, seen, [&](QPoint p) {
        ++s.size;
        s.box |= QRect(p, QSize(1, 1));
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (inEdgeRing(p.x() + dx, p.y() + dy, size, scale)) s.touchesEdge = true;
      });
      out.push_back(s);
    }
  std::sort(out.begin(), out.end(), [](const Shape& a, const Shape& b) { return a.size > b.size; });
  return out;
}

// The signs must be counted at a glance: each a shape of ink of its own, apart
// from the others and from the card's edge. The signs of a card are copies of
// one drawing, so they are the shapes of one size (area and box, within
// kSameSize): the size that the most shapes share, among shapes of at least
// kCandidateShare of the largest, so that the crumbs of an ornament never set
// it. Exactly `rank` shapes must have that size. Two signs that touch make one
// shape about twice as large and the count falls short; an ornament of another
// size or outline (an emblem, flowers) is not counted, so it neither makes up
// for a missing sign nor fails a sound card, and one the size and outline of a
// sign is one sign too many. With `oneLarger` (a layout
// with one sign apart that may be drawn larger: the centre coin of the 5 of
// Denari, the lying club or sword of the 7s) the largest shape counts as well
// when it is larger than the others: of a larger area, or of the same drawing
// made longer (a lying sword longer than the upright ones has little more
// ink). No shape at all may touch the edge.
QStringList signFaults(const QImage& face1x, int rank, bool oneLarger) {
  const std::vector<Shape> all = shapes(face1x, 1);  // largest first
  if (all.empty()) return {QStringLiteral("no ink at all")};
  QStringList faults;
  auto near = [](double a, double b, double slack) { return a <= b * kSameSize + slack && b <= a * kSameSize + slack; };
  auto alike = [&](const Shape& a, const Shape& b) {
    const int aw = a.box.width(), ah = a.box.height(), bw = b.box.width(), bh = b.box.height();
    return near(a.size, b.size, 0) && ((near(aw, bw, 1) && near(ah, bh, 1)) || (near(aw, bh, 1) && near(ah, bw, 1)));
  };
  int sign = 0, most = 0;
  const Shape* one = &all.front();  // a shape of the signs' size
  for (const Shape& s : all) {
    if (s.size < kCandidateShare * all.front().size) break;
    const auto n = std::count_if(all.begin(), all.end(), [&](const Shape& t) { return alike(s, t); });
    if (n > most) most = int(n), sign = s.size, one = &s;
  }
  const auto length = [](const Shape& s) { return std::max(s.box.width(), s.box.height()); };
  const Shape& largest = all.front();
  const bool bigOne =
      oneLarger && !alike(largest, *one) &&
      (largest.size > sign * kSameSize || (largest.size >= sign && length(largest) > length(*one) * kLonger));
  const int counted = most + (bigOne ? 1 : 0);
  if (counted != rank) {
    QStringList sizes;
    for (std::size_t i = 0; i < all.size() && i < std::size_t(rank) + 2; ++i) sizes << QString::number(all[i].size);
    faults << QStringLiteral("counted %1 sign(s), expected %2 (%3 of about %4 px%5; largest shapes of ink %6 px)")
                  .arg(counted)
                  .arg(rank)
                  .arg(most)
                  .arg(sign)
                  .arg(bigOne ? QStringLiteral(" and a larger one") : QString())
                  .arg(sizes.join(QStringLiteral(", ")));
  }
  for (const Shape& s : all)
    if (s.touchesEdge)
      faults << QStringLiteral("a shape of %1 px at x %2..%3, y %4..%5 touches the card's edge")
                    .arg(s.size)
                    .arg(s.box.left())
                    .arg(s.box.right())
                    .arg(s.box.top())
                    .arg(s.box.bottom());
  return faults;
}

// The slab under a court tells its suit: scanning up from the bottom, the
// first rows with some saturated colour (at least three card units of it) are
// the slab; two thirds of the saturated pixels of their lowest two card units
// must be in the suit's hue.
QStringList slabFaults(const QImage& face2x, Suit suit) {
  constexpr int scale = 2;
  const QImage img = onWhite(face2x);
  const int minWidth = 3 * scale, band = 2 * scale;
  auto saturatedAt = [&](int y) {
    std::vector<QRgb> row;
    for (int x = 0; x < img.width(); ++x)
      if (!leftOut(x, y, img.size(), scale) && saturated(img.pixel(x, y))) row.push_back(img.pixel(x, y));
    return row;
  };
  int bottom = -1;
  for (int y = img.height() - 1; y >= img.height() / 2 && bottom < 0; --y)
    if (int(saturatedAt(y).size()) >= minWidth) bottom = y;
  if (bottom < 0) return {QStringLiteral("no band of saturated colour under the figure at 2x")};

  std::array<int, 36> bins{};  // 10 degrees each
  int total = 0, inHue = 0;
  const HueRange& want = kSlabHues[suit];
  for (int y = bottom; y > bottom - band; --y)
    for (QRgb px : saturatedAt(y)) {
      const double h = hueOf(px);
      ++total;
      if (want.holds(h)) ++inHue;
      ++bins[std::size_t(h / 10) % 36];
    }
  if (inHue * 3 >= total * 2) return {};
  const auto mode = std::max_element(bins.begin(), bins.end()) - bins.begin();
  return {QStringLiteral("the lowest band of saturated colour (y %1..%2 at 2x) is mostly hue %3..%4 deg; only %5 % of "
                         "its %6 px are %7 (%8..%9 deg), the colour of %10")
              .arg(bottom - band + 1)
              .arg(bottom)
              .arg(mode * 10)
              .arg(mode * 10 + 10)
              .arg(100 * inHue / total)
              .arg(total)
              .arg(QLatin1String(want.name))
              .arg(want.from)
              .arg(want.to)
              .arg(QLatin1String(kSuitNames[suit]))};
}

double bestOverlap(const Mask& a, const Mask& b, int shift) {
  const int na = a.count(), nb = b.count();
  if (na + nb == 0) return 1.0;
  int best = 0;
  for (bool mirror : {false, true})
    for (int dy = -shift; dy <= shift; ++dy)
      for (int dx = -shift; dx <= shift; ++dx) {
        int common = 0;
        for (int y = std::max(0, -dy); y < a.height && y + dy < b.height; ++y)
          for (int x = std::max(0, -dx); x < a.width && x + dx < b.width; ++x) {
            const int bx = mirror ? b.width - 1 - (x + dx) : x + dx;
            common += a.at(x, y) && b.at(bx, y + dy);
          }
        best = std::max(best, common);
      }
  return double(best) / (na + nb - best);
}

// A "1" is crisp when its stem lies on whole pixels: in the rows where the
// glyph is just its stem (the commonest width of its leftmost run of ink),
// every column is nearly full or nearly empty, never a grey fringe. The value
// is measured against its own darkest pixel, so any ink colour will do.
QStringList stemFaults(const QImage& face1x) {
  const QImage img = onWhite(face1x);
  QStringList faults;
  const struct {
    const char* name;
    QRect zone;
  } corners[] = {{"top-left", QRect(QPoint(0, 0), QPoint(13, 14))},
                 {"bottom-right", QRect(QPoint(49, 86), QPoint(img.width() - 1, img.height() - 1))}};
  for (const auto& corner : corners) {
    auto usable = [&](int x, int y) { return corner.zone.contains(x, y) && !inEdgeRing(x, y, img.size(), 1); };
    // The ink's colour: the zone's darkest pixel, in its darkest channel.
    int ink = 255, channel = 0;
    for (int y = corner.zone.top(); y <= corner.zone.bottom(); ++y)
      for (int x = corner.zone.left(); x <= corner.zone.right(); ++x) {
        if (!usable(x, y)) continue;
        const QRgb px = img.pixel(x, y);
        const int c[] = {qRed(px), qGreen(px), qBlue(px)};
        for (int i = 0; i < 3; ++i)
          if (c[i] < ink) ink = c[i], channel = i;
      }
    if (ink > 128) continue;  // no value drawn here; the upright check says so
    auto cover = [&](int x, int y) {
      if (!usable(x, y)) return 0.0;
      const QRgb px = img.pixel(x, y);
      const int c[] = {qRed(px), qGreen(px), qBlue(px)};
      return std::clamp((255.0 - c[channel]) / (255 - ink), 0.0, 1.0);
    };
    // The leftmost run of ink in every row, and the commonest width among them.
    std::vector<std::pair<int, int>> runs(img.height(), {-1, -1});
    std::array<int, 16> widths{};
    for (int y = corner.zone.top(); y <= corner.zone.bottom(); ++y) {
      int x = corner.zone.left();
      while (x <= corner.zone.right() && cover(x, y) <= kEmpty) ++x;
      if (x > corner.zone.right()) continue;
      const int start = x;
      while (x <= corner.zone.right() && cover(x, y) > kEmpty) ++x;
      runs[y] = {start, x - 1};
      ++widths[std::min<std::size_t>(x - start, widths.size() - 1)];
    }
    const auto stem = std::max_element(widths.begin(), widths.end()) - widths.begin();
    if (widths[stem] < 2) {
      faults << QStringLiteral("%1 value: no upright stem of a 1").arg(QLatin1String(corner.name));
      continue;
    }
    // Mean coverage of each column over the stem rows.
    std::vector<double> sum(img.width());
    std::vector<int> rows(img.width());
    for (int y = corner.zone.top(); y <= corner.zone.bottom(); ++y) {
      const auto [from, to] = runs[y];
      if (from < 0 || to - from + 1 != stem) continue;
      for (int x = from; x <= to; ++x) sum[x] += cover(x, y), ++rows[x];
    }
    QStringList grey;
    int stemRows = 0;
    for (int x = 0; x < img.width(); ++x) {
      if (rows[x] == 0) continue;
      stemRows = std::max(stemRows, rows[x]);
      const double c = sum[x] / rows[x];
      if (c > kEmpty && c < kFull) grey << QStringLiteral("x %1 (%2 % ink)").arg(x).arg(int(std::lround(100 * c)));
    }
    if (!grey.isEmpty())
      faults << QStringLiteral("%1 value: grey column(s) beside the stem of the 1 over its %2 rows: %3")
                    .arg(QLatin1String(corner.name))
                    .arg(stemRows)
                    .arg(grey.join(QStringLiteral(", ")));
  }
  return faults;
}

QStringList marginFaults(const QImage& face1x, int minMargin) {
  const Mask m = inkMask(face1x, 1);
  // The ink's extent; the edge line is the outermost pixel on every side.
  int left = m.width, right = -1, top = m.height, bottom = -1;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m.at(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  QStringList faults;
  if (right < 0) return faults;
  const std::pair<const char*, int> sides[] = {
      {"left", left - 1}, {"right", m.width - 2 - right}, {"top", top - 1}, {"bottom", m.height - 2 - bottom}};
  for (const auto& [side, margin] : sides)
    if (margin < minMargin)
      faults << QStringLiteral("ink %1 px from the %2 edge (at least %3)")
                    .arg(margin)
                    .arg(QLatin1String(side))
                    .arg(minMargin);
  return faults;
}

QStringList checkPack(const std::vector<QImage>& faces1x, const std::vector<QImage>& faces2x, QTextStream& log) {
  QStringList faults;
  auto add = [&](int id, const QStringList& found) {
    for (const QString& f : found)
      faults << QStringLiteral("%1 (card%2): %3").arg(cardName(id)).arg(id, 2, 10, QLatin1Char('0')).arg(f);
  };
  // The pip cards whose signs stand apart, by suit, and those among them with
  // one sign apart that may be larger than the rest.
  static const std::vector<int> countable[] = {{2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}, {2, 4, 6, 7}, {4, 6, 7}};
  static const int oneLarger[] = {5, 0, 7, 7};
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank : countable[suit])
      add(10 * suit + rank, signFaults(faces1x[10 * suit + rank - 1], rank, rank == oneLarger[suit]));
    for (int rank = 8; rank <= 10; ++rank) add(10 * suit + rank, slabFaults(faces2x[10 * suit + rank - 1], Suit(suit)));
    for (int rank : {1, 10}) add(10 * suit + rank, stemFaults(faces1x[10 * suit + rank - 1]));
  }
  // Nothing crowds the edge: a sign or a figure that nearly touches it looks
  // cut off, and the card's white margin is part of its look.
  constexpr int kMinMargin = 3;
  for (int id = 1; id <= 40; ++id) add(id, marginFaults(faces1x[id - 1], kMinMargin));
  // No two courts of a rank may share an outline, even mirrored: compared at
  // 1x on their silhouettes, so that a figure drawn again in other colours
  // (a white horse for a grey one) still counts as the same outline.
  constexpr double kMaxOverlap = 0.70;
  for (int rank = 8; rank <= 10; ++rank)
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) {
        const int ida = 10 * a + rank, idb = 10 * b + rank;
        const double o = bestOverlap(silhouette(faces1x[ida - 1], 1), silhouette(faces1x[idb - 1], 1), 4);
        log << QStringLiteral("outline overlap %1 / %2: %3").arg(cardName(ida), cardName(idb)).arg(o, 0, 'f', 3)
            << Qt::endl;
        if (o >= kMaxOverlap)
          faults << QStringLiteral(
                        "%1 and %2: outlines overlap %3, best over shifts of 4 px and a mirror "
                        "(must be below %4)")
                        .arg(cardName(ida), cardName(idb))
                        .arg(o, 0, 'f', 3)
                        .arg(kMaxOverlap, 0, 'f', 2);
      }
  return faults;
}

}  // namespace zelora::packcheck
