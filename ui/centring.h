// Where a window's inner area goes so that the window, frame included, is
// centred on its screen. Every figure in one unit, device or not.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace zelora::ui {

// Centred on each axis where the framed window fits; where it does not (a
// small screen at a large scale), against the screen's top or left edge, so
// that the title bar and the menus stay on the screen.
inline QPoint centredInner(QRect screen, QSize inner, QMargins frame) {
  const QSize outer = inner.grownBy(frame);
  return {screen.x() + std::max(0, (screen.width() - outer.width()) / 2) + frame.left(),
          screen.y() + std::max(0, (screen.height() - outer.height()) / 2) + frame.top()};
}

}  // namespace zelora::ui
