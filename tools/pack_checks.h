// Checks on the rendered card faces (62 x 100 at 1x): what makes the pack
// read at a glance at the sizes the game shows it.
//
// Every face is looked at as a picture, not as SVG: "ink" is any pixel darker
// or more coloured than near-white. The card's black edge and the two corner
// value zones (top left x < 14, y < 15; bottom right x > 48, y > 85, in card
// units) are left out of everything but the numeral check.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace zelora::packcheck {

enum Suit { kDenari, kCoppe, kBastoni, kSpade };

// "Asso di Denari", "7 di Spade", "Cavallo di Coppe" for card id 1..40.
QString cardName(int id);

// Which pixels of a face are ink, one byte each, row by row.
struct Mask {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> on;
  bool at(int x, int y) const { return on[std::size_t(y) * width + x] != 0; }
  int count() const;
};

// The face's ink at `scale` device pixels per card unit, without the edge ring
// and the corner value zones.
Mask inkMask(const QImage& face, int scale);

// The same with every region of paper that the outside cannot reach filled
// in: the figure's outline whatever its colours.
Mask silhouette(const QImage& face, int scale);

// A connected shape of ink (8-connectivity) and whether it touches the edge.
struct Shape {
  int size = 0;
  QRect box;
  bool touchesEdge = false;
};
std::vector<Shape> shapes(const QImage& face, int scale);

// 1. Faults of a pip card whose `rank` signs must be counted at 1x; with
// `oneLarger` one of them may be larger than the others.
QStringList signFaults(const QImage& face1x, int rank, bool oneLarger = false);

// 2. Faults of a court whose lowest band of saturated colour, at 2x, is not in
// its suit's hue.
QStringList slabFaults(const QImage& face2x, Suit suit);

// 3. The overlap (intersection over union) of two silhouettes, best over
// shifts of up to `shift` pixels either way and a left-right mirror.
double bestOverlap(const Mask& a, const Mask& b, int shift);

// 4. Faults of the corner values at 1x: a stem of a "1" with a grey column
// beside it.
QStringList stemFaults(const QImage& face1x);

// 5. Faults of a face whose ink comes nearer than `minMargin` pixels at 1x to
// the card's edge line on any side (the pixels between the ink and the line;
// the corner value zones left out): one fault per side, with the margin found.
QStringList marginFaults(const QImage& face1x, int minMargin);

// Runs the five checks on the forty faces (index id - 1) and returns every
// fault with the card it is on. The overlap of every pair of courts of one
// rank goes to `log`, whether it passes or not.
QStringList checkPack(const std::vector<QImage>& faces1x, const std::vector<QImage>& faces2x, QTextStream& log);

}  // namespace zelora::packcheck
