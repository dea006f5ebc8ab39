#include "art_cache.h"

#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

#ifdef ZELORA_HAVE_ASSETS
#include "zelora_assets.h"
#endif

namespace zelora::ui {

namespace {

QSize devicePixels(QSize size, qreal dpr) {
  return {int(std::ceil(size.width() * dpr - 1e-9)), int(std::ceil(size.height() * dpr - 1e-9))};
}

QPixmap blank(QSize size, qreal dpr) {
  QPixmap pixmap(devicePixels(size, dpr));
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// Stands in for a picture whose SVG is not there: its size, a colour of its own
// and a dark edge, so that every picture still shows where it lies.
void drawStandIn(QPainter& p, const QString& path, QSize size) {
  const uint hash = qHash(path);
  const QColor fill = QColor::fromHsv(int(hash % 360), 90, 230);
  p.fillRect(QRect(QPoint(0, 0), size), fill);
  p.setPen(QColor(40, 40, 40));
  p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

}  // namespace

ArtCache::ArtCache(QString sito) : sito_(std::move(sito)) {
#ifdef ZELORA_HAVE_ASSETS
  zelora::assets::init();
#endif
}

QByteArray ArtCache::source(const QString& path) const {
#ifdef ZELORA_HAVE_ASSETS
  if (path == QLatin1String(":/assets/spot.svg")) return zelora::assets::spotSvg(sito_);
#endif
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray svg = file.readAll();
  svg.replace("{{SITO}}", sito_.toHtmlEscaped().toUtf8());
  return svg;
}

QPixmap ArtCache::picture(const QString& path, QSize size, qreal dpr) {
  const QString key = QStringLiteral("%1|%2x%3|%4").arg(path).arg(size.width()).arg(size.height()).arg(dpr);
  auto it = cache_.constFind(key);
  if (it != cache_.constEnd()) return *it;

  QPixmap pixmap = blank(size, dpr);
  {
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(source(path));
    if (renderer.isValid())
      renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    else
      drawStandIn(p, path, size);
  }
  ++rendered_;
  cache_.insert(key, pixmap);
  return pixmap;
}

QPixmap ArtCache::card(int id, qreal dpr) {
  return picture(QStringLiteral(":/assets/cards/card%1.svg").arg(id, 2, 10, QLatin1Char('0')), {62, 100}, dpr);
}

QPixmap ArtCache::frame(qreal dpr) {
  const QString key = QStringLiteral("frame|%1").arg(dpr);
  auto it = cache_.constFind(key);
  if (it != cache_.constEnd()) return *it;

  QPixmap pixmap = blank({66, 104}, dpr);
  {
    QPainter p(&pixmap);
    const int w = 66, h = 104;
    // Outer ring, then inner ring; the face fills the inside.
    p.fillRect(0, 0, w, 1, QColor::fromRgba(kFrameOuterDark));
    p.fillRect(0, 0, 1, h, QColor::fromRgba(kFrameOuterDark));
    p.fillRect(0, h - 1, w, 1, QColor::fromRgba(kFrameOuterLight));
    p.fillRect(w - 1, 0, 1, h, QColor::fromRgba(kFrameOuterLight));
    p.fillRect(1, 1, w - 2, 1, QColor::fromRgba(kFrameInnerDark));
    p.fillRect(1, 1, 1, h - 2, QColor::fromRgba(kFrameInnerDark));
    p.fillRect(1, h - 2, w - 2, 1, QColor::fromRgba(kFrameInnerLight));
    p.fillRect(w - 2, 1, 1, h - 2, QColor::fromRgba(kFrameInnerLight));
  }
  ++rendered_;
  cache_.insert(key, pixmap);
  return pixmap;
}

QCursor ArtCache::hand(qreal dpr) {
  auto it = hands_.constFind(dpr);
  if (it != hands_.constEnd()) return *it;
  // The hot spot is given in table pixels; Qt scales it with the pixmap's ratio.
  QCursor cursor(picture(QStringLiteral(":/assets/hand.svg"), {32, 32}, dpr), 12, 1);
  hands_.insert(dpr, cursor);
  return cursor;
}

QIcon ArtCache::icon() {
#ifdef ZELORA_HAVE_ASSETS
  zelora::assets::init();
#endif
  QIcon icon;
  QSvgRenderer renderer(QStringLiteral(":/assets/icon.svg"));
  for (int side : {16, 22, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (renderer.isValid())
      renderer.render(&p);
    else
      drawStandIn(p, QStringLiteral(":/assets/icon.svg"), {side, side});
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace zelora::ui
