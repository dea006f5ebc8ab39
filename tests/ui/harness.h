// A real window on a hand-moved clock with a chosen deal order, for tests that
// drive it with Qt events at table coordinates.
#pragma once

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

#include "deals.h"
#include "form1.h"
#include "qt_host.h"
#include "table_view.h"

namespace zelora::ui::testing {

using autoplay::identityOrder;

struct Harness {
  QTemporaryDir folder;  // the program folder: no carta.wav, so the game is silent
  ManualClock clock;
  ScriptedRandom random;
  QtHost host{folder.path()};
  std::unique_ptr<Form1> form;
  int exits = 0;

  Harness() {
    form = std::make_unique<Form1>(clock, random, host);
    form->setExitFunction([this] { ++exits; });
  }

  Game& game() { return form->game(); }
  const Table& table() { return form->game().table(); }
  TableView* view() { return form->table(); }

  // Shows the window; its first activation starts the first deal (the splash).
  bool show(const std::vector<int>& order = identityOrder()) {
    random.pushDeal(order);
    random.pushLucky({7, 21, 42, 63, 90});
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
  }
  // Moves the clock on and lets the game act on it, as its timer would.
  void advance(double seconds) {
    clock.advance(seconds);
    form->wake();
  }
  bool showAndDeal(const std::vector<int>& order = identityOrder()) {
    if (!show(order)) return false;
    advance(3.0);
    return game().phase() == Game::Phase::WaitFirst;
  }

  // Mouse at table pixels, through Qt's event delivery.
  void press(Qt::MouseButton button, QPoint at) { QTest::mousePress(view(), button, {}, at); }
  void release(Qt::MouseButton button, QPoint at) { QTest::mouseRelease(view(), button, {}, at); }
  void click(Qt::MouseButton button, QPoint at) { QTest::mouseClick(view(), button, {}, at); }

  // What the table shows, in device pixels, and the ratio to table pixels.
  // Grabbed through the window, as the screen shows it: the table painted at
  // its place under the menu bar, not at the corner of a device of its own.
  QImage grab() {
    const QImage window = form->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = window.devicePixelRatio();
    const QRect place(view()->mapTo(form.get(), QPoint(0, 0)) * ratio, view()->size() * ratio);
    QImage table = window.copy(place);
    table.setDevicePixelRatio(ratio);
    return table;
  }
  qreal dpr() { return view()->devicePixelRatioF(); }
};

// `picture` drawn over `under` at table point `at`, as the table paints it.
inline QImage over(const QImage& under, const QPixmap& picture, QPoint at) {
  QImage out = under.convertToFormat(QImage::Format_ARGB32);
  out.setDevicePixelRatio(under.devicePixelRatio());
  QPainter p(&out);
  p.drawPixmap(at, picture);
  p.end();
  return out;
}

// The pixels of `image` in the table-pixel box `box`.
inline QImage region(const QImage& image, QRect box) {
  const qreal r = image.devicePixelRatio();
  const QRect device(qRound(box.x() * r), qRound(box.y() * r), qRound(box.width() * r), qRound(box.height() * r));
  return image.copy(device).convertToFormat(QImage::Format_ARGB32);
}

inline QRgb pixelAt(const QImage& image, QPointF tablePoint) {
  const qreal r = image.devicePixelRatio();
  return image.pixel(int(tablePoint.x() * r), int(tablePoint.y() * r));
}

}  // namespace zelora::ui::testing
