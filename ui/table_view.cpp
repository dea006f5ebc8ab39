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

}  // namespace

TableView::TableView(const Table& table, ArtCache& art, QWidget* parent) : QWidget(parent), table_(table), art_(art) {
  setFixedSize(kTableW, kTableH);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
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
  if (underMouse()) updateCursor(mapFromGlobal(QCursor::pos()));
}

void TableView::paintEvent(QPaintEvent*) {
  const qreal dpr = devicePixelRatioF();
  art_.dropPrerenderedOtherThan(dpr);
  QPainter p(this);
  p.drawPixmap(0, 0, art_.table(dpr));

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
        p.drawPixmap(at, art_.back(dpr));
        break;
      case Table::Shown::Splash:
        p.drawPixmap(at, art_.splash({pic.width, pic.height}, dpr));
        break;
      case Table::Shown::Spot:
        p.drawPixmap(at, art_.spot({pic.width, pic.height}, dpr));
        break;
      case Table::Shown::Logo:
        p.drawPixmap(at, art_.logo(dpr));
        break;
      case Table::Shown::Card:
        if (table_.carta[item.index].frame) {
          p.drawPixmap(at, art_.frame(dpr));
          p.drawPixmap(at + QPoint(kFrame, kFrame), art_.card(item.index, dpr));
        } else {
          p.drawPixmap(at, art_.card(item.index, dpr));
        }
        break;
      case Table::Shown::PanelBox:
      case Table::Shown::Line:
        break;
    }
  }
  p.end();

  // The splash is not kept once it has gone.
  if (!table_.mask.shown) art_.forgetSplash();
}

void TableView::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit pressed(buttonNumber(event->button()), at.x(), at.y());
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit released(buttonNumber(event->button()), at.x(), at.y());
}

void TableView::mouseMoveEvent(QMouseEvent* event) { updateCursor(event->position()); }

void TableView::leaveEvent(QEvent*) {
  if (overLogo_) {
    overLogo_ = false;
    unsetCursor();
  }
}

void TableView::updateCursor(QPointF at) {
  // The hand shows while the logo is the front-most picture under the pointer.
  const bool logo = rect().contains(at.toPoint()) && pick(table_, at.x(), at.y()).kind == Target::Logo;
  if (logo == overLogo_) return;
  overLogo_ = logo;
  if (logo)
    setCursor(art_.hand(devicePixelRatioF()));
  else
    unsetCursor();
}

}  // namespace zelora::ui
