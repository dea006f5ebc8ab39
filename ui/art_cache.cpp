#include "art_cache.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <vector>

#include "geometry.h"
#include "run_picture.h"
#include "zelora_assets.h"

namespace zelora::ui {

namespace {

QSize devicePixels(QSize size, qreal dpr) {
  return {int(std::ceil(size.width() * dpr - 1e-9)), int(std::ceil(size.height() * dpr - 1e-9))};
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

// Whether every pixel of `image` (premultiplied ARGB) is opaque.
bool opaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) == 255; })) return false;
  }
  return true;
}

// The picture at `path` drawn to fill `size` table pixels at `dpr`, as it
// comes from its SVG. Safe on any thread: it paints on an image of its own.
QImage drawFull(const QString& path, const QString& sito, QSize size, qreal dpr) {
  QImage image(devicePixels(size, dpr), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QSvgRenderer renderer(assets::svg(path, sito));
  if (renderer.isValid())
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  else
    drawStandIn(p, path, size);
  p.end();
  return image;
}

// The same, as it is kept. A picture without a transparent pixel (the splash,
// the spot) is kept at three bytes a pixel, the same colours in three quarters
// of the memory; painting it costs a conversion of its lines.
QImage draw(const QString& path, const QString& sito, QSize size, qreal dpr) {
  QImage image = drawFull(path, sito, size, dpr);
  if (opaque(image)) return std::move(image).convertToFormat(QImage::Format_RGB888);
  return image;
}

// The table's background, kept as runs of one colour (see RunPicture).
RunPicture drawTable(const QString& sito, qreal dpr) {
  return RunPicture(drawFull(assets::kTable, sito, {kTableW, kTableH}, dpr));
}

// The same, drawn on a thread of Qt's global pool while this thread waits.
// Qt's raster engine shares out every large fill (a gradient, a shape of more
// than about a hundred lines) among that pool's threads unless it paints on
// one of them; the pieces are too small to gain from it, and since the pool's
// threads end as soon as they are idle (see the constructor), every such fill
// would start and end threads of its own. On a thread of the pool the fills
// are painted in turn: the table draws in about 1 ms instead of 3 to 10.
template <typename Draw>
auto drawInPool(Draw draw) -> decltype(draw()) {
  using Picture = decltype(draw());
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool->contains(QThread::currentThread())) return draw();
  auto task = std::make_shared<std::packaged_task<Picture()>>(std::move(draw));
  std::future<Picture> picture = task->get_future();
  pool->start([task] { (*task)(); });
  return picture.get();
}

// The window icon painted into `rect`. Sizes up to 32 pixels use the
// simplified drawings made for 16, 24 and 32 pixels. Safe on any thread.
void paintIcon(QPainter& p, const QRect& rect) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QString path = assets::iconPath(std::min(rect.width(), rect.height()));
  QSvgRenderer renderer(path);
  if (renderer.isValid()) {
    renderer.render(&p, rect);
  } else {
    p.translate(rect.topLeft());
    drawStandIn(p, path, rect.size());
  }
  p.restore();
}

// The window icon `side` pixels wide.
QImage drawIcon(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  paintIcon(p, image.rect());
  return image;
}

}  // namespace

ArtCache::ArtCache(QString sito) : sito_(std::move(sito)) {
  assets::init();
  // The pictures are drawn on the threads of Qt's global pool (see
  // drawInPool()), which would otherwise idle on for 30 s after their work and
  // then wake the idle program to end: they end as soon as they have nothing
  // to do.
  QThreadPool::globalInstance()->setExpiryTimeout(0);
  trim_.setSingleShot(true);
  trim_.setInterval(0);
  QObject::connect(&trim_, &QTimer::timeout, [] { malloc_trim(0); });
}

ArtCache::~ArtCache() {
  if (prerendering_.valid()) prerendering_.wait();
}

QString ArtCache::keyOf(const QString& path, QSize size, qreal dpr) {
  return QStringLiteral("%1|%2x%3|%4").arg(path).arg(size.width()).arg(size.height()).arg(dpr);
}

void ArtCache::prerenderFirstPaint(QSize splashBox, qreal dpr) {
  if (prerendering_.valid()) return;  // once
  struct Job {
    QString path;
    QSize size;
    std::promise<QImage> done;
  };
  struct Jobs {
    bool table = false;
    std::promise<RunPicture> tableDone;
    std::vector<Job> pictures;
    std::vector<std::pair<int, std::promise<QImage>>> icons;
    QString sito;
    qreal dpr;
    std::promise<void> finished;
  };
  auto jobs = std::make_shared<Jobs>();
  jobs->sito = sito_;
  jobs->dpr = dpr;
  if (table_.isNull() || table_.devicePixelRatio() != dpr) {
    jobs->table = true;
    tableAhead_ = jobs->tableDone.get_future();
  }
  for (const auto& [path, size] : {std::pair{assets::kSplash, splashBox}, {assets::kLogo, QSize(kLogoW, kLogoH)}}) {
    const QString key = keyOf(path, size, dpr);
    if (cache_.contains(key) || prerendered_.contains(key)) continue;
    Job job{path, size, {}};
    prerendered_.emplace(key, job.done.get_future());
    jobs->pictures.push_back(std::move(job));
  }
  if (!jobs->table && jobs->pictures.empty()) return;
  // The window icon at every size the window system will be handed when the
  // window is made (the sides offered, in device pixels).
  for (int side : kIconSides) {
    const int device = (QSize(side, side) * dpr).width();
    if (iconsAhead_->contains(device)) continue;
    std::promise<QImage> done;
    iconsAhead_->emplace(device, done.get_future());
    jobs->icons.emplace_back(device, std::move(done));
  }
  prerenderedDpr_ = dpr;
  prerendering_ = jobs->finished.get_future();
  // On a thread of the pool, as every picture (see drawInPool()), and in the
  // order they are asked for: the table, the rest of the first paint, then
  // the window icon (handed over once the table is on the screen).
  QThreadPool::globalInstance()->start([jobs] {
    if (jobs->table) jobs->tableDone.set_value(drawTable(jobs->sito, jobs->dpr));
    for (Job& job : jobs->pictures) job.done.set_value(draw(job.path, jobs->sito, job.size, jobs->dpr));
    for (auto& [side, done] : jobs->icons) done.set_value(drawIcon(side));
    jobs->finished.set_value();
  });
}

void ArtCache::dropPrerenderedOtherThan(qreal dpr) {
  if (prerenderedDpr_ == dpr) return;
  prerendered_.clear();
  tableAhead_ = {};
}

void ArtCache::tookAhead() {
  // What was parsed and drawn ahead is freed once the last of its pictures is
  // taken, mostly in pieces amid the heap that glibc keeps; once the first
  // paint is out they go back to the system.
  if (prerendered_.empty() && !tableAhead_.valid()) trim_.start();
}

const RunPicture& ArtCache::table(qreal dpr) {
  if (!table_.isNull() && table_.devicePixelRatio() == dpr) return table_;
  if (tableAhead_.valid() && prerenderedDpr_ == dpr) {
    table_ = tableAhead_.get();
    tableAhead_ = {};
    tookAhead();
  } else {
    table_ = drawInPool([&] { return drawTable(sito_, dpr); });
  }
  ++rendered_;
  return table_;
}

QPixmap ArtCache::picture(const QString& path, QSize size, qreal dpr) {
  const QString key = keyOf(path, size, dpr);
  auto it = cache_.constFind(key);
  if (it != cache_.constEnd()) return *it;

  QImage image;
  if (auto ahead = prerendered_.find(key); ahead != prerendered_.end()) {
    image = ahead->second.get();
    prerendered_.erase(ahead);
    tookAhead();
  } else {
    image = drawInPool([&] { return draw(path, sito_, size, dpr); });
  }
  // In the image's own format: Qt would widen a three-byte picture to four.
  QPixmap pixmap = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
  ++rendered_;
  cache_.insert(key, pixmap);
  held_.insert(path);
  return pixmap;
}

void ArtCache::forget(const QString& path) {
  if (!held_.remove(path)) return;
  const QString prefix = path + QLatin1Char('|');
  cache_.removeIf([&](const auto& entry) { return entry.key().startsWith(prefix); });
}

QPixmap ArtCache::card(int id, qreal dpr) { return picture(assets::cardPath(id), {kCardW, kCardH}, dpr); }

int ArtCache::frameRing(qreal dpr) { return std::max(1, int(std::lround(dpr))); }

QPixmap ArtCache::frame(qreal dpr) {
  const QString key = QStringLiteral("frame|%1").arg(dpr);
  auto it = cache_.constFind(key);
  if (it != cache_.constEnd()) return *it;

  // Drawn in device pixels, so that both rings come out whole and equal.
  const int t = frameRing(dpr);
  const QSize face = devicePixels({kCardW, kCardH}, dpr);
  const int w = face.width() + 4 * t, h = face.height() + 4 * t;
  QPixmap pixmap(w, h);
  pixmap.fill(Qt::transparent);
  {
    QPainter p(&pixmap);
    // Each ring: its top and left edges, then its bottom and right edges over
    // their corners; the outer ring, then the inner one inside it.
    const auto ring = [&](int inset, QRgb topLeft, QRgb bottomRight) {
      const int x = inset, y = inset, rw = w - 2 * inset, rh = h - 2 * inset;
      p.fillRect(x, y, rw, t, QColor::fromRgba(topLeft));
      p.fillRect(x, y, t, rh, QColor::fromRgba(topLeft));
      p.fillRect(x, y + rh - t, rw, t, QColor::fromRgba(bottomRight));
      p.fillRect(x + rw - t, y, t, rh, QColor::fromRgba(bottomRight));
    };
    ring(0, kFrameOuterDark, kFrameOuterLight);
    ring(t, kFrameInnerDark, kFrameInnerLight);
  }
  pixmap.setDevicePixelRatio(dpr);
  ++rendered_;
  cache_.insert(key, pixmap);
  return pixmap;
}

QPoint ArtCache::cursorHotSpot(QPoint tablePixels, qreal dpr, const QString& platform) {
  // Qt's X11 back end hands the hot spot to the server as it is given, next to
  // the picture at its device size; the others scale it with the picture's ratio.
  if (platform != QLatin1String("xcb")) return tablePixels;
  return {qRound(tablePixels.x() * dpr), qRound(tablePixels.y() * dpr)};
}

QCursor ArtCache::hand(qreal dpr) {
  auto it = hands_.constFind(dpr);
  if (it != hands_.constEnd()) return *it;
  const QPoint hot = cursorHotSpot(assets::kHandHotSpot, dpr, QGuiApplication::platformName());
  QCursor cursor(picture(assets::kHand, assets::kHandSize, dpr), hot.x(), hot.y());
  hands_.insert(dpr, cursor);
  return cursor;
}

namespace {

// The window icon, drawn from its SVG at whatever size is asked for and kept
// nowhere: the window system takes its copy when the window is made. A size
// drawn ahead (see prerenderFirstPaint()) is taken from there, once.
class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(std::shared_ptr<ArtCache::IconsAhead> ahead) : ahead_(std::move(ahead)) {}
  QIconEngine* clone() const override { return new SvgIconEngine(ahead_); }
  QString key() const override { return QStringLiteral("zelora-svg"); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    // Up to 48 pixels, the largest a window's icon is shown at: the window
    // system is handed every size offered, each drawn before the window maps.
    for (int side : ArtCache::kIconSides) sizes.append(QSize(side, side));
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override { paintIcon(*painter, rect); }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const int side = actualSize(size, mode, state).width();
    if (auto it = ahead_->find(side); it != ahead_->end()) {
      QImage image = it->second.get();
      ahead_->erase(it);
      return QPixmap::fromImage(std::move(image));
    }
    return QPixmap::fromImage(drawIcon(side));
  }

 private:
  std::shared_ptr<ArtCache::IconsAhead> ahead_;
};

}  // namespace

QIcon ArtCache::icon() { return QIcon(new SvgIconEngine(iconsAhead_)); }

}  // namespace zelora::ui
