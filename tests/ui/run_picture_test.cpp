// The table's background kept as runs of one colour: it must come back pixel
// for pixel, whole or in part, at every ratio the table is painted at.
#include <QPainter>
#include <QtTest>

#include "run_picture.h"

using namespace zelora::ui;

namespace {

// Lines of every kind a picture has: one colour across, runs of varied length,
// a pixel different from both its neighbours at the line's ends and inside,
// and a half-transparent pixel (read as opaque).
QImage fixture(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int runLength = 1 + (y % 7) * 3;
      line[x] = y % 5 == 0 ? qRgb(10, 20, y) : qRgb((x / runLength) * 37 % 256, y % 256, 90);
    }
    line[0] = qRgb(255, 0, 0);
    line[w - 1] = qRgb(0, 255, 0);
    line[w / 2] = qRgb(0, 0, 255);
  }
  image.setPixel(3, 1, qPremultiply(qRgba(200, 100, 50, 128)));
  return image;
}

QRgb opaque(QRgb c) { return c | 0xff000000; }

}  // namespace

class RunPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void comesBackPixelForPixel() {
    const QImage source = fixture(301, 97);
    const RunPicture runs(source);
    QCOMPARE(runs.size(), source.size());
    const QImage back = runs.toImage();
    for (int y = 0; y < source.height(); ++y)
      for (int x = 0; x < source.width(); ++x)
        QVERIFY2(back.pixel(x, y) == opaque(source.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    QVERIFY(runs.bytes() < std::size_t(source.sizeInBytes()));
  }

  void drawsTheAreaAskedForOnWholeDevicePixels_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QRect>("area");
    // Wide enough that the area is decoded in several strips of lines.
    QTest::newRow("whole, 1x") << 1.0 << 100 << QPoint(0, 0) << QRect(0, 0, 301, 97);
    QTest::newRow("inside, 1x, moved") << 1.0 << 100 << QPoint(7, 4) << QRect(12, 3, 250, 80);
    QTest::newRow("2x") << 2.0 << 100 << QPoint(0, 0) << QRect(1, 1, 299, 95);
    QTest::newRow("1.5x") << 1.5 << 100 << QPoint(3, 0) << QRect(5, 2, 290, 90);
    QTest::newRow("1.25x, table at 80 %") << 1.25 << 80 << QPoint(0, 0) << QRect(0, 0, 301, 97);
    QTest::newRow("past the picture's edges") << 1.0 << 100 << QPoint(0, 0) << QRect(-20, -5, 400, 200);
    QTest::newRow("one pixel") << 2.0 << 100 << QPoint(0, 0) << QRect(300, 96, 1, 1);
  }

  void drawsTheAreaAskedForOnWholeDevicePixels() {
    QFETCH(qreal, dpr);
    QFETCH(int, percent);
    QFETCH(QPoint, corner);
    QFETCH(QRect, area);
    const QImage source = fixture(301, 97);
    const RunPicture runs(source);
    constexpr QRgb kUntouched = 0xff123456;
    QImage device(320, 110, QImage::Format_RGB32);
    device.fill(kUntouched);
    device.setDevicePixelRatio(dpr);
    {
      QPainter p(&device);
      p.scale(percent / 100.0, percent / 100.0);
      runs.draw(p, corner, area);
    }
    const QRect drawn = area.intersected(source.rect()).translated(corner);
    for (int y = 0; y < device.height(); ++y)
      for (int x = 0; x < device.width(); ++x) {
        const QRgb want = drawn.contains(x, y) ? opaque(source.pixel(x - corner.x(), y - corner.y())) : kUntouched;
        QVERIFY2(device.pixel(x, y) == want, qPrintable(QStringLiteral("device pixel %1,%2: %3, not %4")
                                                            .arg(x)
                                                            .arg(y)
                                                            .arg(device.pixel(x, y), 8, 16)
                                                            .arg(want, 8, 16)));
      }
  }
};

QTEST_MAIN(RunPictureTest)
#include "run_picture_test.moc"
