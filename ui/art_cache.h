// Every picture of the table, rendered from its SVG once per device pixel ratio
// and kept (all but the splash), so that painting the table is blits and the
// decoding of the background's runs.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTimer>

#include <future>
#include <map>
#include <memory>

#include "geometry.h"
#include "run_picture.h"
#include "zelora_assets.h"

namespace zelora::ui {

class ArtCache {
 public:
  // `sito` is the maker's address, written into the spot picture.
  explicit ArtCache(QString sito);
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  // Starts drawing the pictures of the first paint (the table, the splash in
  // `splashBox`, the logo), then the window icon, on another thread while the
  // window is being made; the first paint takes them from there, waiting for
  // any not yet done.
  void prerenderFirstPaint(QSize splashBox, qreal dpr);
  // Drops pictures drawn ahead at a ratio other than `dpr` (the window showed
  // on another screen than the one guessed), which no paint will ask for.
  void dropPrerenderedOtherThan(qreal dpr);

  // The picture at `path` (":/assets/...") drawn to fill `size` table pixels,
  // with `dpr` device pixels to a table pixel.
  QPixmap picture(const QString& path, QSize size, qreal dpr);

  // The table's background, the one picture too large to keep pixel by pixel
  // (see RunPicture); drawn again when the ratio changes.
  const RunPicture& table(qreal dpr);
  // Named pictures of the table.
  QPixmap card(int id, qreal dpr);
  QPixmap back(qreal dpr) { return picture(assets::kBack, {kBackW, kBackH}, dpr); }
  QPixmap logo(qreal dpr) { return picture(assets::kLogo, {kLogoW, kLogoH}, dpr); }
  // The splash is drawn stretched to the box the game gives it.
  QPixmap splash(QSize box, qreal dpr) { return picture(assets::kSplash, box, dpr); }
  QPixmap spot(QSize box, qreal dpr) { return picture(assets::kSpot, box, dpr); }

  // Lets go of every rendering of the picture at `path`, drawn again from its
  // SVG the next time it is asked for.
  void forget(const QString& path);
  // The splash shows for the first 3 seconds of a deal, over a table that
  // rarely needs painting again then; drawing it again takes about 5 ms (at
  // 1x), so it is not kept. (The spot, which takes about 10 ms, is kept.)
  void forgetSplash() { forget(assets::kSplash); }

  // The 2-pixel sunken selection frame around a card, empty inside: two rings
  // of frameRing(dpr) device pixels each around the card's device pixels.
  QPixmap frame(qreal dpr);
  // The width of each of the frame's rings, in device pixels: a table pixel
  // at the ratio, rounded, at least one.
  static int frameRing(qreal dpr);

  // The hand over the logo, with its hot spot at the fingertip.
  QCursor hand(qreal dpr);
  // The hot spot to give a cursor made from a picture drawn at `dpr` on
  // `platform`, for the point `tablePixels` of the picture.
  static QPoint cursorHotSpot(QPoint tablePixels, qreal dpr, const QString& platform);

  // The window icon, offered at these sizes.
  QIcon icon();
  static constexpr int kIconSides[] = {16, 22, 24, 32, 48};
  // Icons drawn ahead, by side in pixels, until first asked for.
  using IconsAhead = std::map<int, std::future<QImage>>;

  // Pictures rendered so far (for tests of the cache).
  int rendered() const { return rendered_; }

  // Frame colours, outside in: top and left edges, then bottom and right edges.
  static constexpr QRgb kFrameOuterDark = 0xff808080;
  static constexpr QRgb kFrameInnerDark = 0xff000000;
  static constexpr QRgb kFrameOuterLight = 0xffffffff;
  static constexpr QRgb kFrameInnerLight = 0xffc0c0c0;

 private:
  static QString keyOf(const QString& path, QSize size, qreal dpr);
  // A picture drawn ahead has been taken: once none is left, the heap is trimmed.
  void tookAhead();
  // Pictures drawn ahead on another thread, by key, until first asked for.
  std::map<QString, std::future<QImage>> prerendered_;
  qreal prerenderedDpr_ = 0;
  std::future<RunPicture> tableAhead_;
  RunPicture table_;
  // Ready once the pictures drawn ahead are all done.
  std::future<void> prerendering_;
  std::shared_ptr<IconsAhead> iconsAhead_ = std::make_shared<IconsAhead>();
  // Gives the heap's free pieces back to the system once the first paint is out.
  QTimer trim_;

  QString sito_;
  QHash<QString, QPixmap> cache_;
  QSet<QString> held_;  // the paths with a rendering in cache_
  QHash<qreal, QCursor> hands_;
  int rendered_ = 0;
};

}  // namespace zelora::ui
