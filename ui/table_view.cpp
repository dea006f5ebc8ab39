#include "table_view.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zelora::ui {

namespace {

// Places are real numbers; pictures sit on whole table pixels.
int whole(double v) { return int(std::floor(v + 0.5)); }

bool onTable(const Pic& p) {
  return p.left < kTableW && p.top < kTableH && p.left + p.width > 0 && p.top + p.height > 0;
}

// The box of a one-pixel line from (x1, y1) to (x2, y2), in table pixels, laid
// on whole pixels of the device that `toDevice` paints on: its ends where they
// begin and end there, its width the ratio rounded, at least one device pixel.
QRectF lineBox(int x1, int y1, int x2, int y2, const QTransform& toDevice) {
  const QRectF device = toDevice.mapRect(QRectF(x1, y1, x2 - x1 + 1, y2 - y1 + 1));
  const qreal thick = std::max<qreal>(1, std::round(toDevice.m11()));
  const qreal left = std::round(device.left()), top = std::round(device.top());
  const qreal right = x1 == x2 ? left + thick : std::round(device.right());
  const qreal bottom = y1 == y2 ? top + thick : std::round(device.bottom());
  return toDevice.inverted().mapRect(QRectF(left, top, right - left, bottom - top));
}

QColor sysColour(SysColour c) { return c == SysColour::WindowFrame ? QColor(Qt::black) : QColor(Qt::white); }

// Draws `picture` (rendered at the device's ratio) with its corner on the
// device pixel nearest to the table point `at`, pixel for pixel: no picture is
// resampled at any ratio.
void blit(QPainter& p, QPointF at, const QPixmap& picture) {
  const QTransform toDevice = p.deviceTransform();
  const QPointF device = toDevice.map(at);
  const QPoint corner(qRound(device.x()), qRound(device.y()));
  p.drawPixmap(toDevice.inverted().mapRect(QRectF(corner, picture.size())), picture, QRectF(picture.rect()));
}

// A card with the 2-pixel sunken selection frame around it: the face where it
// lies two table pixels in, then two rings of equal width around the face's
// device pixels, the same on all four sides at any ratio.
void drawFramed(QPainter& p, QPoint at, const QPixmap& face, const QPixmap& frame) {
  const QTransform toDevice = p.deviceTransform();
  const QPointF device = toDevice.map(QPointF(at + QPoint(kFrame, kFrame)));
  const QPoint faceCorner(qRound(device.x()), qRound(device.y()));
  const QPoint ring((frame.width() - face.width()) / 2, (frame.height() - face.height()) / 2);
  const QTransform toTable = toDevice.inverted();
  p.drawPixmap(toTable.mapRect(QRectF(faceCorner - ring, frame.size())), frame, QRectF(frame.rect()));
  p.drawPixmap(toTable.mapRect(QRectF(faceCorner, face.size())), face, QRectF(face.rect()));
}

}  // namespace

TableView::TableView(const Table& table, ArtCache& art, QWidget* parent) : QWidget(parent), table_(table), art_(art) {
  setFixedSize(kTableW, kTableH);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void TableView::setPercent(int percent) {
  static_assert(kTableW % 100 == 0 && kTableH % 100 == 0, "every percent gives the table a whole size");
  if (percent == percent_) return;
  percent_ = percent;
  setFixedSize(kTableW / 100 * percent, kTableH / 100 * percent);
  update();
}

int TableView::buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 8;
  }
}

QFont TableView::printFont(double points, const QPaintDevice& device) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  // QFont converts points with the device's logical resolution, so undo that.
  const double pixels = points * kPixelsPerPoint;
  font.setPointSizeF(pixels * 72.0 / device.logicalDpiY());
  return font;
}

void TableView::refresh() {
  update();
  if (underMouse()) updateCursor(toTable(mapFromGlobal(QCursor::pos())));
}

void TableView::paintEvent(QPaintEvent* event) {
  const qreal dpr = ratio();
  art_.dropPrerenderedOtherThan(dpr);
  QPainter p(this);
  // The background only where the window is painted anew: the device pixels
  // of the window, below the menu bar, that the paint covers, counted from
  // the table's corner.
  const QTransform toDevice = p.deviceTransform();
  const QPointF origin = toDevice.map(QPointF(0, 0));
  const QPoint corner(qRound(origin.x()), qRound(origin.y()));
  const QRect area = toDevice.mapRect(QRectF(event->rect())).toAlignedRect().translated(-corner);
  p.scale(percent_ / 100.0, percent_ / 100.0);  // from here on in table pixels
  art_.table(dpr).draw(p, corner, area);

  // Printed text, straight onto the background: it stays while the game keeps
  // it, and no box is drawn behind it.
  if (!table_.printed.empty()) {
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Printed& text : table_.printed) {
      p.setFont(printFont(text.points, *this));
      p.setPen(QColor::fromRgb(QRgb(text.rgb)));
      const QFontMetricsF metrics(p.font(), this);
      // The print position is the top of the line.
      p.drawText(QPointF(text.x, text.y + metrics.ascent()), QString::fromStdString(text.text));
    }
    p.restore();
  }

  // Every picture that shows, bottom to top. The panels are widgets of their
  // own above this one.
  for (const Table::Shown item : table_.stack()) {
    if (item.kind == Table::Shown::Line) {
      // One table pixel wide, both end points included, laid on whole device
      // pixels so that all four edges come out equally wide at any ratio.
      const Line& l = table_.line[item.index];
      const int x1 = whole(std::min(l.x1, l.x2)), x2 = whole(std::max(l.x1, l.x2));
      const int y1 = whole(std::min(l.y1, l.y2)), y2 = whole(std::max(l.y1, l.y2));
      p.fillRect(lineBox(x1, y1, x2, y2, p.deviceTransform()), sysColour(l.colour));
      continue;
    }
    const Pic& pic = table_.box(item);
    if (!onTable(pic)) continue;
    const QPoint at(whole(pic.left), whole(pic.top));
    switch (item.kind) {
      case Table::Shown::Back:
        blit(p, at, art_.back(dpr));
        break;
      case Table::Shown::Splash:
        blit(p, at, art_.splash({pic.width, pic.height}, dpr));
        break;
      case Table::Shown::Spot:
        blit(p, at, art_.spot({pic.width, pic.height}, dpr));
        break;
      case Table::Shown::Logo:
        blit(p, at, art_.logo(dpr));
        break;
      case Table::Shown::Card:
        if (table_.carta[item.index].frame)
          drawFramed(p, at, art_.card(item.index, dpr), art_.frame(dpr));
        else
          blit(p, at, art_.card(item.index, dpr));
        break;
      case Table::Shown::PanelBox:
      case Table::Shown::Line:
        break;
    }
  }
  p.end();
  // The splash is drawn for this paint only: held through its 3 seconds it
  // would still be there when the deal after it loads the sound, the program's
  // highest point of memory.
  art_.forgetSplash();
  emit painted();
}

void TableView::mousePressEvent(QMouseEvent* event) {
  const QPointF at = toTable(event->position());
  emit pressed(buttonNumber(event->button()), at.x(), at.y());
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = toTable(event->position());
  emit released(buttonNumber(event->button()), at.x(), at.y());
}

void TableView::mouseMoveEvent(QMouseEvent* event) { updateCursor(toTable(event->position())); }

void TableView::leaveEvent(QEvent*) {
  if (overLogo_) {
    overLogo_ = false;
    unsetCursor();
  }
}

void TableView::updateCursor(QPointF at) {
  // The hand shows while the logo is the front-most picture under the pointer.
  const bool logo = QRectF(0, 0, kTableW, kTableH).contains(at) && pick(table_, at.x(), at.y()).kind == Target::Logo;
  if (logo == overLogo_) return;
  overLogo_ = logo;
  if (logo)
    setCursor(art_.hand(devicePixelRatioF()));
  else
    unsetCursor();
}

}  // namespace zelora::ui
