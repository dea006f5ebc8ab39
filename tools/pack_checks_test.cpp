// The checks on card faces, tried on small drawn faces that show each fault.

#include "pack_checks.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace zelora::packcheck {
namespace {

// A blank face as the generator draws it: white, with a 1-unit black edge
// round corners of radius 3.5.
QImage blankFace(int scale = 1) {
  QImage img(62 * scale, 100 * scale, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(0.5, 0.5, 61, 99), 3.5, 3.5);
  return img;
}

// Draws `path` (in card units) onto `face`, filled and outlined.
// No fault where `fault` is null, else exactly one, whose text holds `fault`.
void expectFaults(const QStringList& faults, const char* fault) {
  if (!fault) {
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    return;
  }
  ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
  EXPECT_TRUE(faults.front().contains(QLatin1String(fault))) << faults.front().toStdString();
}

void draw(QImage& face, const QPainterPath& path, QColor fill, QColor line = Qt::black) {
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(face.width() / 62.0, face.width() / 62.0);
  p.setPen(line == Qt::transparent ? QPen(Qt::NoPen) : QPen(line, 0.6));
  p.setBrush(fill);
  p.drawPath(path);
}

QPainterPath disc(double x, double y, double r) {
  QPainterPath path;
  path.addEllipse(QPointF(x, y), r, r);
  return path;
}

QPainterPath box(double x, double y, double w, double h) {
  QPainterPath path;
  path.addRect(QRectF(x, y, w, h));
  return path;
}

struct Disc {
  double x, y, r;
};

struct SignCase {
  const char* name;
  std::vector<Disc> discs;
  int rank;
  bool oneLarger;
  const char* fault;  // a word of the one fault expected, or nullptr
};

void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }

class Signs : public testing::TestWithParam<SignCase> {};

TEST_P(Signs, CountedAtOneX) {
  const SignCase& c = GetParam();
  QImage face = blankFace();
  for (const Disc& d : c.discs) draw(face, disc(d.x, d.y, d.r), QColor("#f2b711"));
  const QStringList faults = signFaults(face, c.rank, c.oneLarger);
  expectFaults(faults, c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Signs,
    testing::Values(
        SignCase{"TwoApart", {{31, 30, 9}, {31, 70, 9}}, 2, false, nullptr},
        SignCase{"TwoTouching", {{31, 41, 9}, {31, 58, 9}}, 2, false, "counted 1 sign"},
        // One sign is joined to another, and an ornament of a sign's size
        // stands apart: still one sign short.
        SignCase{"JoinedPairAndOrnamentOfASignsSize",
                 {{20, 30, 8}, {20, 45, 8}, {44, 75, 8}, {44, 40, 8}},
                 3,
                 false,
                 "counted 2 sign"},
        SignCase{"FourAndASmallEmblem",
                 {{18, 28, 8}, {44, 28, 8}, {18, 72, 8}, {44, 72, 8}, {31, 50, 3}},
                 4,
                 false,
                 nullptr},
        SignCase{"FourAndALargeEmblem",
                 {{16, 24, 6}, {46, 24, 6}, {16, 76, 6}, {46, 76, 6}, {31, 50, 11}},
                 4,
                 false,
                 nullptr},
        SignCase{"FourAndAnEmblemOfACoinsAreaButWider",
                 {{18, 28, 8}, {44, 28, 8}, {18, 72, 8}, {44, 72, 8}, {21, 50, 5}, {29, 50, 5}, {37, 50, 5}},
                 4,
                 false,
                 nullptr},
        SignCase{"FourAndAnEmblemOfACoinsSize",
                 {{18, 28, 8}, {44, 28, 8}, {18, 72, 8}, {44, 72, 8}, {31, 50, 8}},
                 4,
                 false,
                 "counted 5 sign"},
        SignCase{"FiveWithALargerCentre",
                 {{16, 24, 6}, {46, 24, 6}, {16, 76, 6}, {46, 76, 6}, {31, 50, 10}},
                 5,
                 true,
                 nullptr},
        SignCase{"FiveWithTwoJoinedAndALargerCentre",
                 {{16, 24, 6}, {27, 24, 6}, {16, 76, 6}, {46, 76, 6}, {31, 50, 10}},
                 5,
                 true,
                 "counted 3 sign"},
        SignCase{"JoinedToTheEdge", {{31, 30, 9}, {10, 70, 9}}, 2, false, "touches the card's edge"},
        SignCase{"APixelClearOfTheEdge", {{31, 30, 9}, {11.5, 70, 9}}, 2, false, nullptr},
        // Ink in the corner value zones is no sign.
        SignCase{"ValuesInTheCorners", {{31, 30, 9}, {31, 70, 9}, {8, 8, 4}, {54, 92, 4}}, 2, false, nullptr}),
    [](const testing::TestParamInfo<SignCase>& c) { return std::string(c.param.name); });

// The 7s of clubs and swords: three upright signs, one lying across, three
// more. The lying one may be drawn longer with hardly more ink (here 1.4x as
// long, 1.03x the ink with its outline), and still counts as the larger one.
TEST(Signs, ALyingSignDrawnLongerCountsAsTheLargerOne) {
  const auto sevenOf = [](double lyingLength, double lyingWidth) {
    QImage face = blankFace();
    for (double x : {16.0, 31.0, 46.0}) {
      draw(face, box(x - 3, 14, 6, 26), QColor("#1f5fb4"));
      draw(face, box(x - 3, 62, 6, 26), QColor("#1f5fb4"));
    }
    draw(face, box(31 - lyingLength / 2, 48, lyingLength, lyingWidth), QColor("#1f5fb4"));
    return face;
  };
  expectFaults(signFaults(sevenOf(26, 6), 7, true), nullptr);  // all alike
  expectFaults(signFaults(sevenOf(38, 4), 7, true), nullptr);
  // Where no sign may be larger, it is a shape of another kind.
  expectFaults(signFaults(sevenOf(38, 4), 7, false), "counted 6 sign");
  // Shorter than the others is no larger one.
  expectFaults(signFaults(sevenOf(12, 6), 7, true), "counted 6 sign");
}

struct SlabCase {
  const char* name;
  Suit suit;
  const char* slab;   // colour of the slab, or nullptr for none
  const char* gown;   // colour of the figure above it
  bool valueInZone;   // a red corner value below the slab's level
  const char* fault;  // a word of the one fault expected, or nullptr
};

void PrintTo(const SlabCase& c, std::ostream* os) { *os << c.name; }

class Slabs : public testing::TestWithParam<SlabCase> {};

TEST_P(Slabs, InTheSuitsHueAtTwoX) {
  const SlabCase& c = GetParam();
  QImage face = blankFace(2);
  draw(face, box(22, 20, 18, 62), QColor(c.gown));
  if (c.slab) draw(face, box(14, 82, 34, 6), QColor(c.slab));
  if (c.valueInZone) draw(face, box(51, 88, 7, 9), QColor("#d01c14"), Qt::transparent);
  const QStringList faults = slabFaults(face, c.suit);
  expectFaults(faults, c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Slabs,
    testing::Values(SlabCase{"DenariYellow", kDenari, "#f2b711", "#c0c0c0", false, nullptr},
                    SlabCase{"DenariOchre", kDenari, "#a87a06", "#c0c0c0", false, nullptr},
                    SlabCase{"CoppeRed", kCoppe, "#d01c14", "#c0c0c0", false, nullptr},
                    SlabCase{"BastoniGreen", kBastoni, "#2f7a2a", "#c0c0c0", false, nullptr},
                    SlabCase{"SpadeBlue", kSpade, "#1f5fb4", "#c0c0c0", false, nullptr},
                    SlabCase{"DenariOnGrass", kDenari, "#2f7a2a", "#c0c0c0", false, "yellow/ochre"},
                    SlabCase{"SpadeOnGrass", kSpade, "#3a8f2a", "#c0c0c0", false, "blue"},
                    SlabCase{"CoppeOnOchre", kCoppe, "#a87a06", "#c0c0c0", false, "red"},
                    // Only the lowest band counts, not the figure above it.
                    SlabCase{"BlueGownOnYellow", kDenari, "#f2b711", "#1f5fb4", false, nullptr},
                    SlabCase{"YellowGownOnGreen", kDenari, "#2f7a2a", "#f2b711", false, "yellow/ochre"},
                    // The red value in its corner lies lower, and is left out.
                    SlabCase{"ValueBelowTheSlab", kDenari, "#f2b711", "#c0c0c0", true, nullptr},
                    SlabCase{"NoSlab", kSpade, nullptr, "#c0c0c0", false, "no band"}),
    [](const testing::TestParamInfo<SlabCase>& c) { return std::string(c.param.name); });

// An asymmetric figure: a tall body with an arm out to the right, the
// paper inside its outline white or grey.
QImage figure(double dx, bool mirror, QColor fill) {
  QImage face = blankFace();
  QPainterPath path = box(22, 20, 12, 60).united(box(34, 30, 14, 6));
  if (mirror) path = QTransform(-1, 0, 0, 1, 62, 0).map(path);
  draw(face, path.translated(dx, 0), fill);
  return face;
}

TEST(Outlines, SameOutlineOverlapsWhollyMovedMirroredOrRecoloured) {
  const Mask a = silhouette(figure(0, false, Qt::white), 1);
  EXPECT_DOUBLE_EQ(bestOverlap(a, a, 4), 1.0);
  EXPECT_DOUBLE_EQ(bestOverlap(a, silhouette(figure(0, true, Qt::white), 1), 4), 1.0);
  EXPECT_DOUBLE_EQ(bestOverlap(a, silhouette(figure(3, false, Qt::white), 1), 4), 1.0);
  EXPECT_DOUBLE_EQ(bestOverlap(a, silhouette(figure(0, false, QColor("#808080")), 1), 4), 1.0);
  // Beyond the shifts tried it no longer matches.
  EXPECT_LT(bestOverlap(a, silhouette(figure(8, false, Qt::white), 1), 4), 0.9);
}

TEST(Outlines, DifferentOutlinesOverlapLittle) {
  QImage wide = blankFace();
  draw(wide, box(10, 60, 42, 22), Qt::white);
  const double o = bestOverlap(silhouette(figure(0, false, Qt::white), 1), silhouette(wide, 1), 4);
  EXPECT_GT(o, 0.0);
  EXPECT_LT(o, 0.4);
}

// A "1" at the top left and the same moved by whole units to the bottom
// right, its stem `x` from the left; and for a ten a "0" beside it.
QImage value(double x, bool ten) {
  QImage face = blankFace();
  QPainterPath one = box(x, 3, 2, 8).united(box(x - 2, 10, 6, 1));
  QPainterPath flag;
  flag.moveTo(x, 3);
  flag.lineTo(x - 2.5, 5);
  flag.lineTo(x, 5);
  one = one.united(flag);
  if (ten) one.addEllipse(QRectF(x + 4, 3, 4.5, 8));
  for (QPointF at : {QPointF(0, 0), QPointF(45, 85)})
    draw(face, one.translated(at), QColor("#1d3f9a"), Qt::transparent);
  return face;
}

TEST(Stems, OnWholePixelsTheyPass) {
  for (bool ten : {false, true}) {
    const QStringList faults = stemFaults(value(4, ten));
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  }
}

TEST(Stems, BetweenPixelsEachCornerFails) {
  const QStringList faults = stemFaults(value(4.5, true));
  ASSERT_EQ(faults.size(), 2) << faults.join('\n').toStdString();
  EXPECT_EQ(faults[0].toStdString(),
            std::string("top-left value: grey column(s) beside the stem of the 1 over its 5 rows: "
                        "x 4 (50 % ink), x 6 (50 % ink)"));
  EXPECT_TRUE(faults[1].startsWith(QLatin1String("bottom-right value"))) << faults[1].toStdString();
}

struct MarginCase {
  const char* name;
  QRectF ink;         // in card units
  const char* fault;  // a word of the one fault expected, or nullptr
};

void PrintTo(const MarginCase& c, std::ostream* os) { *os << c.name; }

class Margins : public testing::TestWithParam<MarginCase> {};

// The edge line is pixel 0 and 61 (99): ink from pixel 4 on is 3 px clear.
TEST_P(Margins, AtLeastThreePixelsOfPaperOnEverySide) {
  QImage face = blankFace();
  draw(face, box(GetParam().ink.x(), GetParam().ink.y(), GetParam().ink.width(), GetParam().ink.height()),
       QColor("#c8102e"), Qt::transparent);
  expectFaults(marginFaults(face, 3), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Faces, Margins,
                         testing::Values(MarginCase{"Clear", {4, 16, 54, 68}, nullptr},
                                         MarginCase{"Left", {3, 20, 20, 20}, "2 px from the left"},
                                         MarginCase{"Right", {30, 20, 29, 20}, "2 px from the right"},
                                         MarginCase{"Top", {20, 2, 20, 20}, "1 px from the top"},
                                         MarginCase{"Bottom", {20, 60, 20, 37}, "2 px from the bottom"},
                                         // The corner value zones are the numerals' own.
                                         MarginCase{"ValueZones", {1, 1, 12, 13}, nullptr}),
                         [](const testing::TestParamInfo<MarginCase>& c) { return std::string(c.param.name); });

TEST(Names, OfPipsAcesAndCourts) {
  EXPECT_EQ(cardName(1), QStringLiteral("Asso di Denari"));
  EXPECT_EQ(cardName(17), QStringLiteral("7 di Coppe"));
  EXPECT_EQ(cardName(29), QStringLiteral("Cavallo di Bastoni"));
  EXPECT_EQ(cardName(38), QStringLiteral("Fante di Spade"));
  EXPECT_EQ(cardName(40), QStringLiteral("Re di Spade"));
}

}  // namespace
}  // namespace zelora::packcheck
