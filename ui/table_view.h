// The table: paints the game's state (background, printed text, the image
// layer, then cards and logo) and reports mouse presses and releases in table
// pixels. It holds no game state of its own.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <vector>

#include "art_cache.h"
#include "table.h"

namespace zelora::ui {

class TableView : public QWidget {
  Q_OBJECT

 public:
  TableView(const Table& table, ArtCache& art, QWidget* parent = nullptr);

  // The state changed: repaint, and show the right pointer under the mouse.
  void refresh();

  // The table's scale against the desktop's, in hundredths: 100 draws a table
  // pixel as one device-independent pixel; less where the window at the
  // desktop's scale would not fit the screen. The widget's size follows.
  void setPercent(int percent);
  int percent() const { return percent_; }
  // Device pixels to a table pixel: the pictures are drawn at this ratio.
  qreal ratio() const { return devicePixelRatioF() * percent_ / 100.0; }
  // A point of the widget in table pixels.
  QPointF toTable(QPointF widgetPoint) const { return widgetPoint * (100.0 / percent_); }

  // Font of printed text: DejaVu Sans (or the system's sans-serif) at
  // `points` x kPixelsPerPoint table pixels, for the given paint device.
  static QFont printFont(double points, const QPaintDevice& device);

  // Mouse button numbers of the game: 1 left, 2 right, 4 middle, 8 any other.
  static int buttonNumber(Qt::MouseButton button);

 signals:
  void pressed(int button, double x, double y);
  void released(int button, double x, double y);
  // A paint is out.
  void painted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void updateCursor(QPointF at);

  const Table& table_;
  ArtCache& art_;
  int percent_ = 100;
  bool overLogo_ = false;
};

}  // namespace zelora::ui
