#include "form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "panel_edit.h"
#include "table_view.h"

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

Form1::Form1(Clock& clock, Random& random, Host& host, QWidget* parent)
    : QMainWindow(parent),
      clock_(clock),
      game_(clock, random, host, ZELORA_SITO),
      art_(QStringLiteral(ZELORA_SITO)),
      exit_([] { std::_Exit(0); }) {
  // The first paint's pictures are drawn on a second thread while the window
  // is being made, at the ratio of the screen it is about to show on.
  const Pic& splash = game_.table().mask;
  art_.prerenderFirstPaint({splash.width, splash.height}, devicePixelRatioF());

  setWindowTitle(QStringLiteral("Brivandi - Zelora"));
  setWindowIcon(ArtCache::icon());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  table_ = new TableView(game_.table(), art_, this);
  setCentralWidget(table_);
  buildMenus();
  // The window is the menu bar over the 500 x 400 table, and nothing can resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(table_, &TableView::pressed, this, [this](int b, double x, double y) { drive([&] { game_.press(b, x, y); }); });
  connect(table_, &TableView::released, this,
          [this](int b, double x, double y) { drive([&] { game_.release(b, x, y); }); });

  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Form1::wake);

  settle_.setInterval(kSettleIntervalMs);
  connect(&settle_, &QTimer::timeout, this, [this] {
    if (--settleChecks_ <= 0) settle_.stop();
    if (!isMinimized()) centre();
  });

  recentre_.setSingleShot(true);
  recentre_.setInterval(kRecentreDelayMs);
  connect(&recentre_, &QTimer::timeout, this, [this] {
    if (centred() || isMinimized()) return;
    ++recentreTries_;
    centre();
  });

  sync();
}

Form1::~Form1() = default;

void Form1::buildMenus() {
  QMenu* partita = menuBar()->addMenu(QStringLiteral("&Partita"));
  partita->setObjectName(QStringLiteral("partita"));
  // F2 lives on the window (below), not on the item: the caption already
  // names it, and Qt would print the key a second time.
  QAction* nuova = partita->addAction(QStringLiteral("Nuova partita F2"));
  nuova->setObjectName(QStringLiteral("nuova"));
  connect(nuova, &QAction::triggered, this, [this] { drive([this] { game_.nuova_Click(); }); });
  QAction* esci = partita->addAction(QStringLiteral("Esci"));
  esci->setObjectName(QStringLiteral("esci"));
  connect(esci, &QAction::triggered, this, &Form1::quit);

  QMenu* opzioni = menuBar()->addMenu(QStringLiteral("&Opzioni"));
  opzioni->setObjectName(QStringLiteral("opzioni"));
  suoni_ = opzioni->addAction(QStringLiteral("Suoni"));
  suoni_->setObjectName(QStringLiteral("suoni"));
  suoni_->setCheckable(true);
  connect(suoni_, &QAction::triggered, this, [this] { drive([this] { game_.suoni_Click(); }); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("help"));
  QMenu* istruzioni = help->addMenu(QStringLiteral("Istruzioni"));
  istruzioni->setObjectName(QStringLiteral("istruzioni"));
  QAction* italiano = istruzioni->addAction(QStringLiteral("Italiano"));
  italiano->setObjectName(QStringLiteral("regole_italiano"));
  connect(italiano, &QAction::triggered, this, [this] { drive([this] { game_.regole_italiano_Click(); }); });
  QAction* english = istruzioni->addAction(QStringLiteral("English"));
  english->setObjectName(QStringLiteral("english"));
  connect(english, &QAction::triggered, this, [this] { drive([this] { game_.english_Click(); }); });
  QAction* about = help->addAction(QStringLiteral("About"));
  about->setObjectName(QStringLiteral("about"));
  connect(about, &QAction::triggered, this, [this] { drive([this] { game_.about_Click(); }); });

  f2_ = new QShortcut(QKeySequence(Qt::Key_F2), this);
  f2_->setObjectName(QStringLiteral("f2"));
  f2_->setContext(Qt::WindowShortcut);
  f2_->setAutoRepeat(false);  // one deal per press, however long the key is held
  connect(f2_, &QShortcut::activated, this, [this] { drive([this] { game_.nuova_Click(); }); });
}

void Form1::makePanel(int i) {
  struct PanelDef {
    Panel panel;
    const char* name;
    PanelEdit::Style style;
    const char* text;
  };
  static constexpr PanelDef defs[] = {
      {Panel::TxtItaliano, "TxtItaliano", PanelEdit::Style::Rules, "regole_it.txt"},
      {Panel::TxtEnglish, "TxtEnglish", PanelEdit::Style::Rules, "regole_en.txt"},
      {Panel::Text4, "Text4", PanelEdit::Style::About, "about.txt"},
  };
  const PanelDef& s = defs[i];
  auto* edit = new PanelEdit(s.style, panelText(QLatin1String(s.text)), table_);
  edit->setObjectName(QLatin1String(s.name));
  edit->hide();
  const Panel panel = s.panel;
  connect(edit, &PanelEdit::clicked, this, [this, panel] {
    drive([this, panel] {
      switch (panel) {
        case Panel::TxtItaliano:
          game_.TxtItaliano_Click();
          break;
        case Panel::TxtEnglish:
          game_.TxtEnglish_Click();
          break;
        case Panel::Text4:
          game_.Text4_Click();
          break;
      }
    });
  });
  panels_[i] = edit;
  // A new child widget lies on top of its siblings: stack them all again.
  panelOrder_ = {-1, -1, -1};
}

PanelEdit* Form1::panel(Panel p) {
  const int i = static_cast<int>(p);
  if (!panels_[i]) {
    makePanel(i);
    syncPanels();
  }
  return panels_[i];
}

void Form1::drive(const std::function<void()>& call) {
  call();
  sync();
}

void Form1::wake() { drive([this] { game_.tick(); }); }

void Form1::sync() {
  const Table& t = game_.table();
  if (suoni_->isChecked() != t.suoni) suoni_->setChecked(t.suoni);

  syncPanels();
  table_->refresh();

  if (const auto wake = game_.nextWake()) {
    const double ms = std::ceil((*wake - clock_.now()) * 1000.0);
    timer_.start(int(std::clamp(ms, 0.0, 1.0e9)));
  } else {
    timer_.stop();
  }
}

void Form1::syncPanels() {
  // Place, size and visibility from the game, stacked by rank. A panel never
  // shown so far has no text box yet; the first show makes it.
  const Table& t = game_.table();
  std::array<int, 3> order{0, 1, 2};
  std::sort(order.begin(), order.end(), [&](int a, int b) { return t.panels[a].z < t.panels[b].z; });
  for (int i = 0; i < 3; ++i) {
    const Pic& pic = t.panels[i];
    if (!panels_[i]) {
      if (!pic.shown) continue;
      makePanel(i);
    }
    PanelEdit* edit = panels_[i];
    const QRect box(int(std::floor(pic.left + 0.5)), int(std::floor(pic.top + 0.5)), pic.width, pic.height);
    if (edit->geometry() != box) {
      edit->setFixedSize(box.size());
      edit->move(box.topLeft());
    }
    if (edit->isVisibleTo(table_) != pic.shown) edit->setVisible(pic.shown);
  }
  if (order != panelOrder_) {
    for (int i : order)
      if (panels_[i]) panels_[i]->raise();
    panelOrder_ = order;
  }
}

void Form1::quit() { exit_(); }

namespace {

// The frame that an X11 window manager has put around `window`, as it
// announces it (_NET_FRAME_EXTENTS), or nothing where there is none to ask.
std::optional<QMargins> announcedFrame(const QWidget& window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection() || !window.windowHandle() || !window.windowHandle()->handle()) return std::nullopt;
  xcb_connection_t* c = x11->connection();
  static const char name[] = "_NET_FRAME_EXTENTS";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
  if (!atom) return std::nullopt;
  const xcb_atom_t extents = atom->atom;
  free(atom);
  if (extents == XCB_ATOM_NONE) return std::nullopt;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()), extents, XCB_ATOM_CARDINAL, 0, 4),
      nullptr);
  if (!reply) return std::nullopt;
  std::optional<QMargins> frame;
  if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, top, right, bottom
  }
  free(reply);
  return frame;
}

}  // namespace

QMargins Form1::frameMargins() const {
  if (const auto frame = announcedFrame(*this)) return *frame;
  const QRect outer = frameGeometry(), inner = geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

QPoint Form1::centredPlace() const {
  const QScreen* s = screen();
  if (!s) return geometry().topLeft();
  const QRect screenBox = s->geometry();
  const QMargins frame = frameMargins();
  const QSize outer = size().grownBy(frame);
  // A window larger than the screen (a small screen at a large scale) keeps
  // its title bar and menus on the screen instead.
  return {screenBox.x() + std::max(0, (screenBox.width() - outer.width()) / 2) + frame.left(),
          screenBox.y() + std::max(0, (screenBox.height() - outer.height()) / 2) + frame.top()};
}

bool Form1::centred() const { return geometry().topLeft() == centredPlace(); }

void Form1::centre() {
  const QPoint place = centredPlace();
  if (geometry().topLeft() == place) return;
  // The inner area's place, whatever the window manager's frame: exact with
  // any frame, known or not yet known to Qt.
  if (QWindow* w = windowHandle())
    w->setPosition(place);
  else
    move(place - QPoint(frameMargins().left(), frameMargins().top()));
}

void Form1::settleCentre() {
  recentreTries_ = 0;
  centre();
  // The frame arrives some time after the window is shown or restored:
  // look again a few times, then leave it.
  settleChecks_ = kSettleChecks;
  settle_.start();
}

bool Form1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    const bool handled = QMainWindow::event(event);
    if (!isMinimized()) settleCentre();
    drive([this] { game_.activated(); });
    return handled;
  }
  return QMainWindow::event(event);
}

void Form1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  settleCentre();
  drive([this] { game_.Form_Resize(isMinimized()); });
}

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  drive([this] { game_.Form_Resize(isMinimized()); });
}

void Form1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (!isVisible() || isMinimized()) return;
  if (centred()) {
    recentreTries_ = 0;
    recentre_.stop();
  } else if (recentreTries_ < kRecentreTries) {
    recentre_.start();
  }
}

void Form1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (isMinimized()) {
    drive([this] { game_.Form_Resize(true); });
    return;
  }
  settleCentre();
  drive([this] { game_.Form_Resize(false); });
}

void Form1::closeEvent(QCloseEvent* event) {
  quit();
  // Reached only where the exit function returns (tests): the window stays.
  event->ignore();
}

}  // namespace zelora::ui
