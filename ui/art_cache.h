// Every picture of the table, rendered from its SVG once per device pixel ratio
// and kept, so that painting the table is only blits.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zelora::ui {

class ArtCache {
 public:
  // `sito` is the maker's address, written into the spot picture.
  explicit ArtCache(QString sito);

  // The picture at `path` (":/assets/...") drawn to fill `size` table pixels,
  // with `dpr` device pixels to a table pixel.
  QPixmap picture(const QString& path, QSize size, qreal dpr);

  // Named pictures of the table.
  QPixmap table(qreal dpr) { return picture(QStringLiteral(":/assets/table.svg"), {500, 400}, dpr); }
  QPixmap card(int id, qreal dpr);
  QPixmap back(qreal dpr) { return picture(QStringLiteral(":/assets/back.svg"), {64, 102}, dpr); }
  QPixmap logo(qreal dpr) { return picture(QStringLiteral(":/assets/logo.svg"), {97, 31}, dpr); }
  // The splash is drawn stretched to the box the game gives it.
  QPixmap splash(QSize box, qreal dpr) { return picture(QStringLiteral(":/assets/splash.svg"), box, dpr); }
  QPixmap spot(QSize box, qreal dpr) { return picture(QStringLiteral(":/assets/spot.svg"), box, dpr); }

  // The 2-pixel sunken selection frame of a card, 66 x 104, empty inside.
  QPixmap frame(qreal dpr);

  // The hand over the logo, with its hot spot at the fingertip.
  QCursor hand(qreal dpr);

  // The window icon.
  static QIcon icon();

  // Pictures rendered so far (for tests of the cache).
  int rendered() const { return rendered_; }

  // Frame colours, outside in: top and left edges, then bottom and right edges.
  static constexpr QRgb kFrameOuterDark = 0xff808080;
  static constexpr QRgb kFrameInnerDark = 0xff000000;
  static constexpr QRgb kFrameOuterLight = 0xffffffff;
  static constexpr QRgb kFrameInnerLight = 0xffc0c0c0;

 private:
  QByteArray source(const QString& path) const;

  QString sito_;
  QHash<QString, QPixmap> cache_;
  QHash<qreal, QCursor> hands_;
  int rendered_ = 0;
};

}  // namespace zelora::ui
