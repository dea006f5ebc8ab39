// zelora-sheet: draws every picture of the game at 1x and 2x into one PNG so
// the artwork can be reviewed at a glance.
//
//   zelora-sheet [--check] [--site ADDRESS] [--from DIR] [--each DIR] OUT.png
//
// --from DIR reads the SVGs from DIR (laid out as assets/, e.g. the output
// folder of gen_art.py) instead of the pictures compiled into the program, so
// that new artwork can be looked at before it is built in. --each DIR also
// writes every card alone into DIR: cardNN-1x.png, cardNN-2x.png and
// cardNN-1x-zoom4.png (the 1x render enlarged 4x pixel for pixel).
//
// With --check it also verifies what the game relies on: every SVG loads, has
// the expected size and viewBox, draws something, carries no live text but
// the spot's address, the table keeps its tier geometry and stays readable
// under the text the game prints on it, the cursor's hot spot lies on the
// hand, both corner values of every card read upright, and the back's weave
// is crisp black and white; and the pack reads at a glance (pack_checks.h):
// countable signs, slabs in the suits' colours, courts of a rank with outlines
// of their own (every pair's overlap printed), crisp stems of the 1s. Exit
// status 1 if anything fails.
// Run with QT_QPA_PLATFORM=offscreen when there is no display.

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry.h"
#include "pack_checks.h"
#include "zelora_assets.h"

namespace {

using namespace zelora;

struct Picture {
  QString label;
  QString path;
  QSize size;
};

QTextStream& err() {
  static QTextStream s(stderr);
  return s;
}

int failures = 0;

void fail(const QString& what) {
  err() << "FAIL: " << what << Qt::endl;
  ++failures;
}

QString fromDir;  // --from: where to read the SVGs instead of the resources

QByteArray loadSvg(const Picture& p, const QString& site) {
  QString path = p.path;
  if (!fromDir.isEmpty()) path.replace(QStringLiteral(":/assets"), fromDir);
  return assets::svg(path, site);
}

QImage render(const QByteArray& svg, QSize size, qreal scale) {
  QImage img((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QSvgRenderer r(svg);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  r.render(&p, QRectF(QPointF(0, 0), QSizeF(img.size())));
  return img;
}

// Relative luminance as used for contrast ratios (sRGB).
double luminance(QColor c) {
  auto lin = [](double v) {
    v /= 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
}

double contrast(QColor a, QColor b) {
  double la = luminance(a), lb = luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}

bool isSand(QColor c) { return c.red() > c.green() && c.green() > c.blue() && c.red() - c.blue() > 40; }

// Worst contrast of `ink` against the picture inside `area`.
double worstContrast(const QImage& img, QRect area, QColor ink) {
  double worst = 1e9;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) worst = std::min(worst, contrast(ink, img.pixelColor(x, y)));
  return worst;
}

void checkTable(const QImage& t) {
  // The stepped structure: tiers 1-6 are 60*t wide, 50 high; tier 7 the base.
  for (int tier = 1; tier <= 7; ++tier) {
    const int left = tier < 7 ? 250 - 30 * tier : 40;
    const int right = tier < 7 ? 250 + 30 * tier - 1 : 459;
    const int y = tier < 7 ? 50 * (tier - 1) + 25 : 350;
    if (!isSand(t.pixelColor(left, y)) || !isSand(t.pixelColor(right, y)))
      fail(QStringLiteral("table: tier %1 does not reach x %2..%3").arg(tier).arg(left).arg(right));
    if (isSand(t.pixelColor(left - 1, y)) || isSand(t.pixelColor(right + 1, y)))
      fail(QStringLiteral("table: tier %1 is wider than x %2..%3").arg(tier).arg(left).arg(right));
    if (tier < 7) {
      // darker towards the lower edge
      const QColor top = t.pixelColor(250, 50 * (tier - 1) + 3);
      const QColor bottom = t.pixelColor(250, 50 * tier - 3);
      if (!(luminance(bottom) < luminance(top)))
        fail(QStringLiteral("table: tier %1 is not shaded darker at the bottom").arg(tier));
    }
  }
  // The card field at the top right and its dark edge.
  const QColor field = t.pixelColor(412, 60);
  if (!(field.red() > 200 && field.green() > 200 && field.blue() < field.red()))
    fail(QStringLiteral("table: card field is not pale yellow"));
  for (QPoint p : {QPoint(383, 11), QPoint(441, 111)})
    if (t.pixelColor(p) != field)
      fail(QStringLiteral("table: card field does not cover (%1,%2)").arg(p.x()).arg(p.y()));
  for (QPoint p : {QPoint(379, 8), QPoint(382, 60), QPoint(412, 10), QPoint(380, 111)})
    if (luminance(t.pixelColor(p)) > 0.08) fail(QStringLiteral("table: no dark edge at (%1,%2)").arg(p.x()).arg(p.y()));

  // Text the game prints on the table must stay readable.
  const double sky = worstContrast(t, QRect(0, 28, 171, 21), QColor(255, 255, 0));
  if (sky < 4.5) fail(QStringLiteral("table: yellow address line has contrast %1 < 4.5").arg(sky));
  const QPoint numbers[] = {{200, 60}, {270, 60}, {163, 115}, {233, 115}, {303, 115}};
  for (QPoint n : numbers) {
    const double c = worstContrast(t, QRect(n, QSize(30, 22)), Qt::black);
    if (c < 7.0)
      fail(QStringLiteral("table: black number at (%1,%2) has contrast %3 < 7").arg(n.x()).arg(n.y()).arg(c));
  }
}

void checkPicture(const Picture& p, const QByteArray& svg, const QImage& img1x) {
  if (svg.isEmpty()) {
    fail(p.path + QStringLiteral(": missing"));
    return;
  }
  QSvgRenderer r(svg);
  if (!r.isValid()) {
    fail(p.path + QStringLiteral(": does not parse"));
    return;
  }
  if (r.defaultSize() != p.size)
    fail(QStringLiteral("%1: size %2x%3, expected %4x%5")
             .arg(p.path)
             .arg(r.defaultSize().width())
             .arg(r.defaultSize().height())
             .arg(p.size.width())
             .arg(p.size.height()));
  if (r.viewBoxF() != QRectF(QPointF(0, 0), QSizeF(p.size)))
    fail(p.path + QStringLiteral(": viewBox differs from its size"));
  if (svg.contains("{{SITO}}")) fail(p.path + QStringLiteral(": address placeholder left in"));

  // Opaque pixels and distinct colours: an empty or flat picture is a bug.
  int opaque = 0;
  QList<QRgb> colours;
  for (int y = 0; y < img1x.height(); y += 2)
    for (int x = 0; x < img1x.width(); x += 2) {
      const QRgb px = img1x.pixel(x, y);
      if (qAlpha(px) > 200) {
        ++opaque;
        if (colours.size() < 8 && !colours.contains(px)) colours.append(px);
      }
    }
  if (opaque < img1x.width() * img1x.height() / 16 || colours.size() < 3)
    fail(p.path + QStringLiteral(": draws (almost) nothing"));
}

// Every letter is drawn as outlines, so that no picture depends on the fonts
// installed; the one live text is the address the build writes into the spot.
void checkNoLiveText(const Picture& p, const QByteArray& svg, const QString& site) {
  const qsizetype texts = svg.count("<text");
  if (!p.path.endsWith(QLatin1String("spot.svg"))) {
    if (texts > 0) fail(QStringLiteral("%1: %2 live text element(s); letters must be outlines").arg(p.path).arg(texts));
    return;
  }
  const qsizetype open = svg.indexOf("<text");
  const qsizetype close = svg.indexOf("</text>", open);
  const QByteArray address = site.toHtmlEscaped().toUtf8();
  if (texts != 1 || close < 0 || !svg.mid(open, close - open).endsWith(">" + address))
    fail(QStringLiteral("%1: the address must be its one live text, found %2 text element(s)").arg(p.path).arg(texts));
}

// The corner values: the bottom-right one is the top-left one moved by whole
// units, so both read upright and their pixels match at 1x and 2x. A bottom
// numeral turned upside down (a 6 reading as 9, a 10 as "01") or squeezed
// differently, or artwork running into a corner, shows as a mismatch.
const QRect kTopLeftValue(2, 2, 13, 10);
const QPoint kValueShift(45, 85);

bool isInk(QRgb px) { return qAlpha(px) > 0 && qGray(px) < 235; }

void checkCornerValues(const Picture& p, const QImage& img, int scale) {
  const QRect top(kTopLeftValue.topLeft() * scale, kTopLeftValue.size() * scale);
  const QPoint shift = kValueShift * scale;
  int inked = 0, differ = 0;
  for (int y = top.top(); y <= top.bottom(); ++y)
    for (int x = top.left(); x <= top.right(); ++x) {
      const QRgb a = img.pixel(x, y), b = img.pixel(x + shift.x(), y + shift.y());
      if (isInk(a)) ++inked;
      const int d =
          std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      if (d > 24) ++differ;
    }
  if (inked < top.width() * top.height() / 12)
    fail(QStringLiteral("%1 at %2x: no value in the top-left corner").arg(p.path).arg(scale));
  else if (differ > inked / 25)
    fail(QStringLiteral("%1 at %2x: the bottom-right value does not match the upright top-left one "
                        "(%3 of %4 pixels differ)")
             .arg(p.path)
             .arg(scale)
             .arg(differ)
             .arg(inked));
}

// The back's weave lies on whole pixels: inside its black field at 1x and 2x
// hardly a pixel may be a mid grey (an edge falling between pixels).
void checkBackCrisp(const QByteArray& svg) {
  for (int scale : {1, 2}) {
    const QImage img = render(svg, {kBackW, kBackH}, scale);
    const QRect field(QPoint(5, 5) * scale, QPoint(59, 97) * scale - QPoint(1, 1));
    int grey = 0;
    for (int y = field.top(); y <= field.bottom(); ++y)
      for (int x = field.left(); x <= field.right(); ++x) {
        const int g = qGray(img.pixel(x, y));
        if (g >= 48 && g <= 207) ++grey;
      }
    const double share = double(grey) / (field.width() * field.height());
    if (share > 0.02)
      fail(QStringLiteral("back at %1x: %2 % of the weave is mid grey (at most 2 %)")
               .arg(scale)
               .arg(100 * share, 0, 'f', 1));
  }
}

// Simple flowing layout of labelled tiles on a neutral background.
class Sheet {
 public:
  explicit Sheet(int width) : width_(width) {
    small_.setFamily(QStringLiteral("DejaVu Sans"));
    small_.setPixelSize(11);
  }

  void add(const QImage& img, const QString& label) {
    const int labelWidth = qCeil(QFontMetricsF(small_).horizontalAdvance(label));
    const int width = std::max(img.width(), labelWidth);
    if (x_ > margin_ && x_ + width > width_ - margin_) newRow();
    tiles_.push_back({img, label, QPoint(x_ + (width - img.width()) / 2, y_)});
    x_ += width + gap_;
    row_height_ = std::max(row_height_, img.height() + label_height_);
  }

  void newRow() {
    if (x_ == margin_) return;
    y_ += row_height_ + gap_;
    x_ = margin_;
    row_height_ = 0;
  }

  void heading(const QString& text) {
    newRow();
    headings_.emplace_back(text, y_);
    y_ += 26;
  }

  QImage paint() const {
    const int height = y_ + row_height_ + margin_;
    QImage sheet(width_, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x9a, 0x9a, 0x96));
    QPainter p(&sheet);
    QFont big(small_);
    big.setPixelSize(17);
    big.setBold(true);
    p.setPen(QColor(0x20, 0x20, 0x20));
    for (const auto& h : headings_) {
      p.setFont(big);
      p.drawText(QPoint(margin_, h.second + 19), h.first);
    }
    p.setFont(small_);
    for (const auto& t : tiles_) {
      p.drawImage(t.pos, t.img);
      p.drawText(QRect(t.pos.x() - 60, t.pos.y() + t.img.height() + 1, t.img.width() + 120, label_height_),
                 Qt::AlignHCenter | Qt::AlignTop, t.label);
    }
    return sheet;
  }

 private:
  struct Tile {
    QImage img;
    QString label;
    QPoint pos;
  };
  QFont small_;
  int width_;
  int margin_ = 12;
  int gap_ = 12;
  int label_height_ = 15;
  int x_ = 12;
  int y_ = 12;
  int row_height_ = 0;
  std::vector<Tile> tiles_;
  std::vector<std::pair<QString, int>> headings_;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  zelora::assets::init();

  QStringList args = QGuiApplication::arguments().mid(1);
  const bool check = args.removeAll(QStringLiteral("--check")) > 0;
  QString site = QStringLiteral(ZELORA_SITO);
  if (const qsizetype i = args.indexOf(QStringLiteral("--site")); i >= 0 && i + 1 < args.size()) {
    site = args.at(i + 1);
    args.remove(i, 2);
  }
  if (const qsizetype i = args.indexOf(QStringLiteral("--from")); i >= 0 && i + 1 < args.size()) {
    fromDir = args.at(i + 1);
    args.remove(i, 2);
  }
  QString eachDir;
  if (const qsizetype i = args.indexOf(QStringLiteral("--each")); i >= 0 && i + 1 < args.size()) {
    eachDir = args.at(i + 1);
    args.remove(i, 2);
  }
  if (args.size() != 1) {
    err() << "usage: zelora-sheet [--check] [--site ADDRESS] [--from DIR] [--each DIR] OUT.png" << Qt::endl;
    return 2;
  }

  const std::vector<Picture> pictures = {
      {QStringLiteral("table"), assets::kTable, {kTableW, kTableH}},
      {QStringLiteral("spot"), assets::kSpot, {kSpotW, kSpotH}},
      {QStringLiteral("splash"), assets::kSplash, assets::kSplashDrawn},
      {QStringLiteral("back"), assets::kBack, {kBackW, kBackH}},
      {QStringLiteral("logo"), assets::kLogo, {kLogoW, kLogoH}},
      {QStringLiteral("icon"), assets::kIcon, {32, 32}},
      {QStringLiteral("icon 16"), assets::iconPath(16), {16, 16}},
      {QStringLiteral("icon 24"), assets::iconPath(24), {24, 24}},
      {QStringLiteral("icon 32"), assets::iconPath(32), {32, 32}},
      {QStringLiteral("hand"), assets::kHand, assets::kHandSize},
  };
  std::vector<Picture> cards;
  static const char* const suits[] = {"denari", "coppe", "bastoni", "spade"};
  for (int id = 1; id <= 40; ++id)
    cards.push_back({QStringLiteral("%1 %2").arg((id - 1) % 10 + 1).arg(QLatin1String(suits[(id - 1) / 10])),
                     assets::cardPath(id),
                     {kCardW, kCardH}});

  Sheet sheet(2140);
  sheet.heading(QStringLiteral("Pictures at 1x and 2x"));
  for (const Picture& p : pictures) {
    const QByteArray svg = loadSvg(p, site);
    const QImage one = render(svg, p.size, 1);
    if (check) {
      checkPicture(p, svg, one);
      checkNoLiveText(p, svg, site);
    }
    if (check && p.label == QLatin1String("back")) checkBackCrisp(svg);
    if (check && p.label == QLatin1String("table")) checkTable(one);
    if (check && p.label == QLatin1String("hand") && qAlpha(one.pixel(assets::kHandHotSpot)) < 128)
      fail(QStringLiteral("hand: the fingertip does not cover the hot spot"));
    sheet.add(one, p.label + QStringLiteral(" 1x"));
    sheet.add(render(svg, p.size, 2), p.label + QStringLiteral(" 2x"));
    if (p.label == QLatin1String("icon")) {
      for (int s : {48, 64, 128}) sheet.add(render(svg, p.size, s / 32.0), QStringLiteral("icon %1").arg(s));
    }
    if (p.label == QLatin1String("splash"))
      sheet.add(render(svg, p.size, 1).scaled(kSplashW, kSplashH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                QStringLiteral("splash as shown"));
  }

  std::vector<QImage> faces1x(cards.size()), faces2x(cards.size());
  for (qreal scale : {1.0, 1.5, 2.0}) {
    sheet.heading(QStringLiteral("Cards at %1x").arg(scale));
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (i % 10 == 0) sheet.newRow();
      const QByteArray svg = loadSvg(cards[i], site);
      const QImage img = render(svg, cards[i].size, scale);
      if (check && scale == 1.0) {
        checkPicture(cards[i], svg, img);
        checkNoLiveText(cards[i], svg, site);
      }
      if (check && (scale == 1.0 || scale == 2.0)) checkCornerValues(cards[i], img, int(scale));
      if (scale == 1.0) faces1x[i] = img;
      if (scale == 2.0) faces2x[i] = img;
      sheet.add(img, cards[i].label);
      if (!eachDir.isEmpty() && (scale == 1.0 || scale == 2.0)) {
        const QString stem =
            QStringLiteral("%1/card%2-%3x").arg(eachDir).arg(i + 1, 2, 10, QLatin1Char('0')).arg(int(scale));
        img.save(stem + QStringLiteral(".png"));
        if (scale == 1.0) img.scaled(img.size() * 4).save(stem + QStringLiteral("-zoom4.png"));
      }
    }
  }

  if (check) {
    QTextStream log(stdout);
    for (const QString& fault : packcheck::checkPack(faces1x, faces2x, log)) fail(fault);
  }

  const QImage out = sheet.paint();
  if (!out.save(args.first())) {
    err() << "cannot write " << args.first() << Qt::endl;
    return 1;
  }
  if (failures > 0) {
    err() << failures << " check(s) failed" << Qt::endl;
    return 1;
  }
  return 0;
}
