// What the table shows, checked at places and colours that matter: the splash
// over the table at the start, backs and cards where the deal put them, the
// selection frame, the printed web-address line.
#include <QAction>
#include <QPainter>
#include <QtTest>

#include "deals.h"
#include "harness.h"
#include "player.h"

using namespace zelora;
using namespace zelora::ui;
using namespace zelora::ui::testing;

namespace {

// The first point of `box` (table pixels, scanning by rows) where `a` and `b`
// differ, so that a check there can tell the two pictures apart.
std::optional<QPoint> firstDifference(const QImage& a, const QImage& b, QRect box) {
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (pixelAt(a, QPointF(x + 0.5, y + 0.5)) != pixelAt(b, QPointF(x + 0.5, y + 0.5))) return QPoint(x, y);
  return std::nullopt;
}

}  // namespace

class PaintTest : public QObject {
  Q_OBJECT

 private slots:
  void splashCoversTheTableForThreeSeconds() {
    Harness h;
    QVERIFY(h.show());
    const qreal dpr = h.dpr();
    const Pic& mask = h.table().mask;
    QVERIFY(mask.shown);
    const QRect splashBox(135, 93, 230, 214);  // centred: (500 - 230) / 2, (400 - 214) / 2
    QCOMPARE(QRect(int(mask.left), int(mask.top), mask.width, mask.height), splashBox);

    QImage table = h.form->art().table(dpr).toImage();
    table.setDevicePixelRatio(dpr);
    const QImage expected = over(table, h.form->art().splash(splashBox.size(), dpr), splashBox.topLeft());
    QImage shown = h.grab();
    // The whole splash, stretched to its box, lies over the table.
    QCOMPARE(region(shown, splashBox), region(expected, splashBox));

    h.advance(2.9);
    QCOMPARE(region(h.grab(), splashBox), region(expected, splashBox));

    // After 3 s the splash is gone: a point of its box that no back covers now
    // shows the table again.
    const auto probe = firstDifference(expected, table, QRect(136, 94, 12, 30));
    QVERIFY2(probe, "the splash and the table look the same there");
    h.advance(0.1);
    QVERIFY(!h.table().mask.shown);
    shown = h.grab();
    QCOMPARE(pixelAt(shown, *probe + QPointF(0.5, 0.5)), pixelAt(table, *probe + QPointF(0.5, 0.5)));
  }

  void splashShowsAgainAtTheNextDeal() {
    Harness h;
    QVERIFY(h.showAndDeal());
    h.grab();  // the splash has gone, and is not kept
    const int rendered = h.form->art().rendered();
    h.form->findChild<QAction*>(QStringLiteral("nuova"))->trigger();
    h.advance(4.0);  // the spot's pause ends and the next deal starts
    QVERIFY(h.table().mask.shown);
    const Pic& mask = h.table().mask;
    const QRect splashBox(int(mask.left), int(mask.top), mask.width, mask.height);
    const QImage shown = h.grab();
    // Drawn again from its SVG, the same as the first time.
    QCOMPARE(h.form->art().rendered(), rendered + 1);
    const qreal dpr = h.dpr();
    QImage table = h.form->art().table(dpr).toImage();
    table.setDevicePixelRatio(dpr);
    const QImage expected = over(table, h.form->art().splash(splashBox.size(), dpr), splashBox.topLeft());
    QCOMPARE(region(shown, splashBox), region(expected, splashBox));
  }

  void picturesDrawnAheadAreThoseDrawnWhenAsked() {
    // The first paint's pictures are drawn on a second thread; text and all,
    // they must come out as the window's own thread draws them.
    const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
    ArtCache ahead(QStringLiteral(ZELORA_SITO));
    ArtCache asked(QStringLiteral(ZELORA_SITO));
    const QSize splashBox(230, 214);
    ahead.prerenderFirstPaint(splashBox, dpr);
    QCOMPARE(ahead.table(dpr).toImage(), asked.table(dpr).toImage());
    QCOMPARE(ahead.splash(splashBox, dpr).toImage(), asked.splash(splashBox, dpr).toImage());
    QCOMPARE(ahead.logo(dpr).toImage(), asked.logo(dpr).toImage());
    QCOMPARE(ahead.splash(splashBox, dpr).devicePixelRatio(), dpr);
    QCOMPARE(ahead.rendered(), 3);
    // The window icon is drawn ahead too, at every size offered.
    const QIcon aheadIcon = ahead.icon(), askedIcon = asked.icon();
    for (int side : ArtCache::kIconSides) {
      const QSize size(side, side);
      QCOMPARE(aheadIcon.pixmap(size).toImage(), askedIcon.pixmap(size).toImage());
    }
  }

  void backsAndCardsLieWhereTheDealPutThem() {
    Harness h;
    QVERIFY(h.showAndDeal());
    const qreal dpr = h.dpr();
    const QImage shown = h.grab();
    QImage back = h.form->art().back(dpr).toImage();
    back.setDevicePixelRatio(dpr);

    struct Case {
      const char* what;
      QRect box;    // table pixels where the picture shows uncovered
      QPoint from;  // the same corner inside the picture
      bool card;
      int id;
    };
    const Case cases[] = {
        // The apex at (216.5, 0), on whole pixels at 217; row 2 covers it from y 43.
        {"apex back", QRect(217, 0, 64, 43), QPoint(0, 0), false, 0},
        // The stock back at (380, 9).
        {"stock back", QRect(380, 9, 64, 102), QPoint(0, 0), false, 0},
        // The last back of row 6 at (384, 215), under the bottom row from y 287.
        {"back 21", QRect(384, 215, 64, 72), QPoint(0, 0), false, 0},
        // Bottom-row cards at (26 + 65 k, 287); the deal order puts card p at position p.
        {"card 22", QRect(26, 287, 62, 100), QPoint(0, 0), true, 22},
        {"card 28", QRect(416, 287, 62, 100), QPoint(0, 0), true, 28},
    };
    for (const Case& c : cases) {
      QImage picture;
      if (c.card) {
        picture = h.form->art().card(c.id, dpr).toImage();
        picture.setDevicePixelRatio(dpr);
      } else {
        picture = back;
      }
      // Compare the part where the picture is opaque: 3 pixels in from its edge
      // (the corners of the art may let the table show through).
      const QRect inner = c.box.adjusted(3, 3, -3, -3);
      const QImage want = region(picture, inner.translated(c.from - c.box.topLeft()));
      QVERIFY2(region(shown, inner) == want, c.what);
    }
    // Cards of the stock stay parked: nothing is drawn where none lies.
    QVERIFY(Table::parked(h.table().carta[h.game().mazzo()[29]]));
  }

  void aFramedCardShowsItsSunkenFrame() {
    Harness h;
    QVERIFY(h.showAndDeal());
    const qreal dpr = h.dpr();
    // Card 22 (a two) at (26, 287): a left click chooses it and frames it.
    h.press(Qt::LeftButton, QPoint(40, 330));
    h.release(Qt::LeftButton, QPoint(40, 330));
    QVERIFY(h.table().carta[22].frame);
    const QImage shown = h.grab();

    // Card 23 at (91, 287) covers the frame's right edge down to y 386.
    struct Point {
      QPoint at;
      QRgb colour;
    };
    const Point frame[] = {
        {{26, 287}, ArtCache::kFrameOuterDark},  {{27, 288}, ArtCache::kFrameInnerDark},
        {{26, 350}, ArtCache::kFrameOuterDark},  {{27, 350}, ArtCache::kFrameInnerDark},
        {{91, 390}, ArtCache::kFrameOuterLight}, {{90, 389}, ArtCache::kFrameInnerLight},
        {{91, 388}, ArtCache::kFrameOuterLight}, {{90, 300}, ArtCache::kFrameInnerLight},
        {{60, 390}, ArtCache::kFrameOuterLight}, {{60, 389}, ArtCache::kFrameInnerLight},
    };
    for (const Point& p : frame)
      QCOMPARE(QColor(pixelAt(shown, p.at + QPointF(0.5, 0.5))).name(), QColor(p.colour).name());

    // The face lies 2 pixels further right and down, its size unchanged.
    QImage face = h.form->art().card(22, dpr).toImage();
    face.setDevicePixelRatio(dpr);
    const QRect inner(28 + 3, 289 + 3, 62 - 6, 100 - 6);
    QCOMPARE(region(shown, inner), region(face, inner.translated(-28, -289)));

    // A right click takes the frame away and the face goes back to its place.
    h.press(Qt::RightButton, QPoint(40, 330));
    h.release(Qt::RightButton, QPoint(40, 330));
    QVERIFY(!h.table().carta[22].frame);
    const QRect rest(26 + 3, 287 + 3, 62 - 6, 100 - 6);
    QCOMPARE(region(h.grab(), rest), region(face, rest.translated(-26, -287)));
  }

  void selectionFrameRingsAreEqual() {  // run at 1x, 1.25x, 1.5x and 2x
    Harness h;
    QVERIFY(h.showAndDeal());
    // Card 28, the last of the bottom row, framed: nothing covers its frame.
    h.click(Qt::LeftButton, QPoint(440, 330));
    QVERIFY(h.table().carta[28].frame);
    const qreal ratio = h.view()->ratio();
    const QImage shown = h.grab();
    const QImage face = h.form->art().card(28, ratio).toImage().convertToFormat(QImage::Format_ARGB32);

    // Where the face lies, in device pixels: its inside, found pixel for pixel
    // near the table point (418, 289) two pixels in from the frame's corner.
    const int ring = std::max(1, int(std::lround(ratio)));
    const QRect inside(3 * ring, 3 * ring, face.width() - 6 * ring, face.height() - 6 * ring);
    const QImage want = face.copy(inside);
    std::optional<QPoint> corner;
    const QPoint guess(qRound(418 * ratio), qRound(289 * ratio));
    for (int dy = -2; dy <= 2 && !corner; ++dy)
      for (int dx = -2; dx <= 2 && !corner; ++dx)
        if (shown.copy(inside.translated(guess + QPoint(dx, dy))) == want) corner = guess + QPoint(dx, dy);
    QVERIFY2(corner, "the framed face is not drawn pixel for pixel near (418, 289)");

    // From the face outwards on each side, at its middle: the inner ring, the
    // outer ring, each `ring` pixels wide, then neither ring's colour.
    struct Side {
      const char* name;
      QPoint start;  // the first pixel outside the face
      QPoint step;   // outwards
      QRgb inner, outer;
    };
    const QPoint mid = *corner + QPoint(face.width() / 2, face.height() / 2);
    const Side sides[] = {
        {"left", {corner->x() - 1, mid.y()}, {-1, 0}, ArtCache::kFrameInnerDark, ArtCache::kFrameOuterDark},
        {"top", {mid.x(), corner->y() - 1}, {0, -1}, ArtCache::kFrameInnerDark, ArtCache::kFrameOuterDark},
        {"right",
         {corner->x() + face.width(), mid.y()},
         {1, 0},
         ArtCache::kFrameInnerLight,
         ArtCache::kFrameOuterLight},
        {"bottom",
         {mid.x(), corner->y() + face.height()},
         {0, 1},
         ArtCache::kFrameInnerLight,
         ArtCache::kFrameOuterLight},
    };
    for (const Side& side : sides) {
      QPoint p = side.start;
      const auto run = [&](QRgb colour) {
        int n = 0;
        for (; shown.rect().contains(p) && (shown.pixel(p) & 0xffffff) == (colour & 0xffffff); p += side.step) ++n;
        return n;
      };
      const int inner = run(side.inner), outer = run(side.outer);
      QVERIFY2(inner == ring && outer == ring,
               qPrintable(QStringLiteral("%1 side at %2x: rings of %3 and %4 pixels, not %5")
                              .arg(QLatin1String(side.name))
                              .arg(ratio)
                              .arg(inner)
                              .arg(outer)
                              .arg(ring)));
    }
  }

  void okButtonEdgesAreOfOneWidth() {
    Harness h;
    QVERIFY(h.showAndDeal(zelora::autoplay::winnableOrder()));
    zelora::autoplay::Player player(h.game());
    QVERIFY(player.playOut());
    h.form->wake();  // shows the win screen
    // The whole window, where the table may lie a fraction of a device pixel
    // off the grid below the menu bar.
    const QImage shown = h.form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal dpr = h.dpr();
    const QPoint table = h.view()->mapTo(h.form.get(), QPoint(0, 0));
    // Device pixels of `colour` in a run across an edge, from `from` in steps of `step`.
    const auto across = [&](QPoint from, QPoint step, QRgb colour) {
      int count = 0;
      for (QPoint p = from; shown.rect().contains(p) && (p - from).manhattanLength() < 8 * dpr; p += step)
        count += (shown.pixel(p) & 0xffffff) == (colour & 0xffffff);
      return count;
    };
    const auto dev = [&](double v) { return int(std::floor(v * dpr)); };
    const auto at = [&](double x, double y) { return QPoint(dev(table.x() + x), dev(table.y() + y)); };
    const QRgb black = 0x000000, white = 0xffffff;
    // Bottom (y 360) and right (x 320) black, top (y 310) and left (x 170) white.
    const int widths[] = {across(at(245, 357), {0, 1}, black), across(at(317, 335), {1, 0}, black),
                          across(at(245, 307), {0, 1}, white), across(at(167, 335), {1, 0}, white)};
    const int expected = std::max(1, qRound(dpr));
    for (int w : widths) QCOMPARE(w, expected);
  }

  void webAddressLineIsYellowBelowTheLogo() {
    Harness h;
    QVERIFY(h.show());
    const QImage shown = h.grab();
    // 8 points = 13 1/3 table pixels of yellow text from y = 31 (a line of it,
    // descenders included, is under 17 pixels), no box behind.
    int yellow = 0, top = 1000, bottom = -1, right = -1;
    const qreal r = shown.devicePixelRatio();
    for (int y = 0; y < int(80 * r); ++y)
      for (int x = 0; x < int(250 * r); ++x) {
        const QColor c(shown.pixel(x, y));
        if (c.red() > 220 && c.green() > 220 && c.blue() < 60) {
          ++yellow;
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          right = std::max(right, x);
        }
      }
    QVERIFY(yellow > 50);
    QVERIFY2(top >= int(31 * r) && bottom < int((31 + 17) * r),
             qPrintable(QStringLiteral("%1..%2").arg(top).arg(bottom)));
    // The address is about 20 characters of a 13-pixel sans-serif font.
    QVERIFY2(right > int(90 * r) && right < int(200 * r), qPrintable(QString::number(right)));
  }

  void picturesAreRenderedOncePerRatio() {
    Harness h;
    QVERIFY(h.showAndDeal());
    h.grab();
    const int rendered = h.form->art().rendered();
    for (int i = 0; i < 3; ++i) h.grab();
    h.press(Qt::LeftButton, QPoint(40, 330));
    h.release(Qt::LeftButton, QPoint(40, 330));
    h.grab();
    // Only the frame is new; everything else comes from the cache.
    QCOMPARE(h.form->art().rendered(), rendered + 1);
  }

  void windowIconIsOfferedUpTo48Pixels() {
    // The window system is handed a picture for every size offered, once the
    // table is first on the screen; none larger than a title bar or a task bar
    // shows.
    Harness h;
    QVERIFY(h.form->windowIcon().isNull());
    QVERIFY(h.show());
    QTRY_VERIFY(!h.form->windowIcon().isNull());
    const QIcon icon = h.form->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QCOMPARE(sizes.size(), qsizetype(std::size(ArtCache::kIconSides)));
    for (const QSize& size : sizes) {
      QVERIFY2(size.width() <= 48 && size.height() == size.width(), qPrintable(QStringLiteral("%1").arg(size.width())));
      const QImage drawn = icon.pixmap(size).toImage();
      QCOMPARE(drawn.deviceIndependentSize().toSize(), size);
      // Drawn, not blank: the middle of the picture is opaque.
      QVERIFY(qAlpha(drawn.pixel(drawn.width() / 2, drawn.height() / 2)) > 0);
    }
  }
};

QTEST_MAIN(PaintTest)
#include "paint_test.moc"
