#include "window_placement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "centring.h"

namespace zelora::ui {

namespace {

// A moved window is put back once the moves have stopped for this long, so a
// drag by the window manager is not fought move by move.
constexpr int kRecentreDelayMs = 150;
// Attempts to put a moved window back before leaving it where the window
// manager keeps it (some platforms place windows themselves).
constexpr int kRecentreTries = 3;
// After showing or restoring: how often, and how far apart, the place is
// checked again while the window manager puts its frame around the window.
constexpr int kSettleChecks = 10;
constexpr int kSettleIntervalMs = 100;

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window, std::function<void()> fit)
    : window_(window), fit_(std::move(fit)), fixed_(window) {
  settle_.setInterval(kSettleIntervalMs);
  QObject::connect(&settle_, &QTimer::timeout, &settle_, [this] {
    if (--settleChecks_ <= 0) settle_.stop();
    if (window_.isMinimized()) return;
    fit_();
    centre();
  });

  recentre_.setSingleShot(true);
  recentre_.setInterval(kRecentreDelayMs);
  QObject::connect(&recentre_, &QTimer::timeout, &recentre_, [this] {
    if (centred() || window_.isMinimized()) return;
    ++recentreTries_;
    centre();
  });
}

void WindowPlacement::shown() {
  fixed_.apply();
  settleCentre();
}

void WindowPlacement::moved() {
  if (!window_.isVisible() || window_.isMinimized()) return;
  if (centred()) {
    recentreTries_ = 0;
    recentre_.stop();
  } else if (recentreTries_ < kRecentreTries) {
    recentre_.start();
  }
}

QMargins WindowPlacement::frameMargins() const {
  // The window manager's figures are device pixels.
  if (const auto frame = x11::frameExtents(window_)) {
    const qreal r = window_.devicePixelRatioF();
    return {qRound(frame->left() / r), qRound(frame->top() / r), qRound(frame->right() / r),
            qRound(frame->bottom() / r)};
  }
  return qtFrameMargins();
}

QMargins WindowPlacement::qtFrameMargins() const {
  const QRect outer = window_.frameGeometry(), inner = window_.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

QPoint WindowPlacement::centredPlace() const {
  const QScreen* s = window_.screen();
  if (!s) return window_.geometry().topLeft();
  return centredInner(s->geometry(), window_.size(), frameMargins());
}

std::optional<std::pair<QPoint, QPoint>> WindowPlacement::deviceCentring() const {
  // On an X server the place is worked out and set in its own pixels, so that
  // the window is centred to the pixel at any scale, fractional ones too.
  // The frame first: until the window manager has announced it there is
  // nothing more to ask the server.
  const auto frame = x11::frameExtents(window_);
  const QScreen* s = window_.screen();
  if (!frame || !s) return std::nullopt;
  const auto inner = x11::innerBox(window_);
  if (!inner) return std::nullopt;
  const qreal r = window_.devicePixelRatioF();
  const QRect dip = s->geometry();
  const QRect screenBox =
      x11::screenBox(window_).value_or(QRect(dip.topLeft(), QSize(qRound(dip.width() * r), qRound(dip.height() * r))));
  return std::pair{inner->topLeft(), centredInner(screenBox, inner->size(), *frame)};
}

bool WindowPlacement::centred() const {
  if (const auto device = deviceCentring()) return device->first == device->second;
  return window_.geometry().topLeft() == centredPlace();
}

void WindowPlacement::centre() {
  if (const auto device = deviceCentring()) {
    if (device->first != device->second) x11::moveInner(window_, device->second);
    return;
  }
  const QPoint place = centredPlace();
  if (window_.geometry().topLeft() == place) return;
  // The inner area's place, whatever the window manager's frame: exact with
  // any frame, known or not yet known to Qt.
  if (QWindow* w = window_.windowHandle())
    w->setPosition(place);
  else
    window_.move(place - QPoint(frameMargins().left(), frameMargins().top()));
}

void WindowPlacement::settleCentre() {
  recentreTries_ = 0;
  fit_();
  centre();
  // The frame arrives some time after the window is shown or restored:
  // look again a few times, then leave it.
  settleChecks_ = kSettleChecks;
  settle_.start();
}

}  // namespace zelora::ui
