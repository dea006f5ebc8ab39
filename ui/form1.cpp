#include "form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "panel_edit.h"
#include "table_fit.h"
#include "table_view.h"
#include "x11_window.h"

namespace zelora::ui {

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
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  table_ = new TableView(game_.table(), art_, this);
  // The window icon is handed to the window system once the table is on the
  // screen: nothing shows it sooner, and drawing and sending it before would
  // hold back the first paint.
  connect(
      table_, &TableView::painted, this, [this] { setWindowIcon(art_.icon()); }, Qt::SingleShotConnection);
  setCentralWidget(table_);
  buildMenus();
  // The window is the menu bar over the 500 x 400 table, and nothing can resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  fitTable();

  connect(table_, &TableView::pressed, this,
          [this](int b, double x, double y) { drive([&] { game_.press(b, x, y); }); });
  connect(table_, &TableView::released, this,
          [this](int b, double x, double y) { drive([&] { game_.release(b, x, y); }); });

  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Form1::wake);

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
  connect(edit, &PanelEdit::clicked, this, [this, panel] { drive([this, panel] { game_.panelClicked(panel); }); });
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

void Form1::wake() {
  drive([this] { game_.tick(); });
}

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
    const int percent = table_->percent();
    const auto scaled = [percent](int v) { return (v * percent + 50) / 100; };
    const QRect box(scaled(int(std::floor(pic.left + 0.5))), scaled(int(std::floor(pic.top + 0.5))), scaled(pic.width),
                    scaled(pic.height));
    edit->setPercent(percent);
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

void Form1::fitTable() {
  const QScreen* s = screen();
  if (!s) return;
  const qreal dpr = devicePixelRatioF();
  const QRect area = s->availableGeometry();
  // In device pixels, rounded down: the window rather a pixel smaller than off the screen.
  const QSize available(int(area.width() * dpr + 1e-6), int(area.height() * dpr + 1e-6));
  // The window manager's frame as it announces it, else as Qt knows it.
  const auto announced = x11::frameExtents(*this);
  const QMargins frame = announced ? *announced : placement_.qtFrameMargins() * dpr;
  const int chrome = int(std::ceil(menuBar()->sizeHint().height() * dpr - 1e-6));
  const int percent = fittingPercent(available, frame, chrome, dpr);
  if (percent == table_->percent()) return;
  table_->setPercent(percent);
  syncPanels();
  layout()->activate();  // the window takes its new fixed size now
}

bool Form1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    const bool handled = QMainWindow::event(event);
    if (!isMinimized()) placement_.settleCentre();
    drive([this] { game_.activated(); });
    return handled;
  }
  return QMainWindow::event(event);
}

void Form1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  placement_.shown();
  drive([this] { game_.Form_Resize(isMinimized()); });
}

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  drive([this] { game_.Form_Resize(isMinimized()); });
}

void Form1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  placement_.moved();
}

void Form1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (isMinimized()) {
    drive([this] { game_.Form_Resize(true); });
    return;
  }
  placement_.settleCentre();
  drive([this] { game_.Form_Resize(false); });
}

void Form1::closeEvent(QCloseEvent* event) {
  quit();
  // Reached only where the exit function returns (tests): the window stays.
  event->ignore();
}

}  // namespace zelora::ui
