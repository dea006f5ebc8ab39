// What the window asks of an X server and its window manager, in the server's
// own (device) pixels. Every call does nothing, or returns nothing, where the
// window is not on an X server.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

namespace zelora::ui::x11 {

// The frame that the window manager has put around `window`, as it announces
// it (_NET_FRAME_EXTENTS).
std::optional<QMargins> frameExtents(const QWidget& window);

// The window's inner area on the screen: its place and size.
std::optional<QRect> innerBox(const QWidget& window);

// The screen's box that holds the window: the whole X screen where Qt knows a
// single one, else none (the caller works from Qt's own figures then).
std::optional<QRect> screenBox(const QWidget& window);

// Puts the window's inner area at `place`, whatever its frame.
bool moveInner(const QWidget& window, QPoint place);

// Asks the window manager for a window that can be closed and minimised but
// not moved, resized, maximised, made full-screen or rolled up: the window
// manager hints' functions leave out move and resize, and written again
// whenever Qt writes its own; a roll-up, full screen or maximised state is
// undone as soon as it is announced.
class FixedWindow : public QAbstractNativeEventFilter {
 public:
  explicit FixedWindow(QWidget& window);
  ~FixedWindow() override;
  // Writes the hints now (the window must exist on the server).
  void apply();
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  QWidget& window_;
};

}  // namespace zelora::ui::x11
