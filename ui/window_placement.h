// Placing and holding the game's window on the screen: centred, frame
// included, as soon as it shows or is restored, and put back when something
// moves it; fixed in size and place through the window manager's hints.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

#include "x11_window.h"

class QWidget;

namespace zelora::ui {

class WindowPlacement {
 public:
  // `fit` sizes the window to the screen; it is called before every centring.
  WindowPlacement(QWidget& window, std::function<void()> fit);

  // The window has been shown: asks for a fixed frame and centres it.
  void shown();
  // The window has moved: puts it back once the moves have stopped.
  void moved();
  // Fits and centres now and checks again for a short while, as the frame arrives.
  void settleCentre();

  // Where the window's inner area belongs: the frame centred on the whole screen.
  QPoint centredPlace() const;
  bool centred() const;
  // The window manager's frame, as announced where it can be asked, else as Qt
  // knows it, in device-independent pixels.
  QMargins frameMargins() const;
  // The frame as Qt knows it, in device-independent pixels.
  QMargins qtFrameMargins() const;

 private:
  void centre();
  // On an X server, in its pixels: where the inner area is, and where centred
  // it belongs.
  std::optional<std::pair<QPoint, QPoint>> deviceCentring() const;

  QWidget& window_;
  std::function<void()> fit_;
  x11::FixedWindow fixed_;
  QTimer recentre_;
  QTimer settle_;
  int settleChecks_ = 0;
  int recentreTries_ = 0;
};

}  // namespace zelora::ui
