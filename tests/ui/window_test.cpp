// The window: its size, place, menus, F2 and the ways out.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QtTest>

#include "harness.h"
#include "panel_edit.h"
#include "table_fit.h"

using namespace zelora;
using namespace zelora::ui;
using namespace zelora::ui::testing;

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void innerAreaIsTheTableAndFixed() {
    Harness h;
    QVERIFY(h.show());
    QCOMPARE(h.view()->size(), QSize(500, 400));
    QCOMPARE(h.form->centralWidget(), h.view());
    // The table starts right below the menu bar and fills the rest of the window.
    QCOMPARE(h.view()->geometry(), QRect(0, h.form->menuBar()->height(), 500, 400));
    QCOMPARE(h.form->size(), QSize(500, h.form->menuBar()->height() + 400));
    QCOMPARE(h.form->minimumSize(), h.form->maximumSize());

    const QSize before = h.form->size();
    h.form->resize(800, 700);
    QCoreApplication::processEvents();
    QCOMPARE(h.form->size(), before);
    QCOMPARE(h.view()->size(), QSize(500, 400));
  }

  void centredOnTheScreenAndBackAfterAMove() {  // also run at 2x, where it does not fit
    Harness h;
    QVERIFY(h.show());
    const QRect screen = h.form->screen()->geometry();
    // Centred on each axis where the window fits, else against the screen's
    // top or left edge, so that the title bar and menus stay on the screen.
    auto placed = [&] {
      const QRect frame = h.form->frameGeometry();
      auto axis = [](int pos, int len, int centre, int screenPos, int screenLen) {
        return len <= screenLen ? std::abs(centre) <= 1 : pos == screenPos;
      };
      const QPoint d = frame.center() - screen.center();
      return axis(frame.x(), frame.width(), d.x(), screen.x(), screen.width()) &&
             axis(frame.y(), frame.height(), d.y(), screen.y(), screen.height());
    };
    QVERIFY2(placed(), qPrintable(QStringLiteral("frame %1,%2").arg(h.form->x()).arg(h.form->y())));
    h.form->move(screen.topLeft() + QPoint(3, 5));
    QTRY_VERIFY(placed());
  }

  void fittingPercentOverScreensAndScales() {
    // Openbox's frame (1, 20, 1, 1) and none; a menu bar of 21 pixels at 1x.
    const QMargins frames[] = {{1, 20, 1, 1}, {}};
    const QSize screens[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}, {3840, 2160}};
    const double scales[] = {1, 1.25, 1.5, 2, 3};
    for (const QMargins& frame : frames)
      for (const QSize& screen : screens)
        for (double dpr : scales) {
          const int chrome = qCeil(21 * dpr);
          const auto fits = [&](int p) {
            const QSize outer = outerSize(p, frame, chrome, dpr);
            return outer.width() <= screen.width() && outer.height() <= screen.height();
          };
          const int percent = fittingPercent(screen, frame, chrome, dpr);
          const QString where = QStringLiteral("%1 x %2 at %3x").arg(screen.width()).arg(screen.height()).arg(dpr);
          // Where the window fits at the desktop's scale, nothing changes;
          // else the largest percent that fits.
          QVERIFY2(fits(percent), qPrintable(where));
          QVERIFY2(percent == 100 ? fits(100) : !fits(percent + 1), qPrintable(where));
        }
    // At 2x on 640 x 480 under openbox the table is drawn at 52 %: 520 x 416
    // device pixels under a 42-pixel menu bar, 475 rows with the frame.
    QCOMPARE(fittingPercent({640, 480}, {1, 20, 1, 1}, 42, 2.0), 52);
    QCOMPARE(outerSize(52, {1, 20, 1, 1}, 42, 2.0), QSize(522, 479));
    // A screen too small for anything gets the least table there is.
    QCOMPARE(fittingPercent({100, 80}, {1, 20, 1, 1}, 42, 2.0), kLeastPercent);
  }

  void theWholeWindowFitsItsScreen() {  // run at 1x, 1.5x and 2x on a 640 x 480 screen
    Harness h;
    QVERIFY(h.showAndDeal());
    const qreal dpr = h.dpr();
    const QRect area = h.form->screen()->availableGeometry();
    QTRY_VERIFY2(area.contains(h.form->frameGeometry()), qPrintable(QStringLiteral("frame %1,%2 %3 x %4")
                                                                        .arg(h.form->frameGeometry().x())
                                                                        .arg(h.form->frameGeometry().y())
                                                                        .arg(h.form->frameGeometry().width())
                                                                        .arg(h.form->frameGeometry().height())));
    // The table at the percent, and at the largest one that fits: one more
    // would not (at 1x the whole table fits).
    const int percent = h.view()->percent();
    QCOMPARE(h.view()->size(), QSize(5 * percent, 4 * percent));
    QCOMPARE(percent == 100, dpr == 1.0);
    if (percent < 100) {
      const QRect outer = h.form->frameGeometry(), inner = h.form->geometry();
      const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom());
      const int chrome = qCeil(h.form->menuBar()->height() * dpr);
      const QSize bigger = outerSize(percent + 1, frame * dpr, chrome, dpr);
      QVERIFY(bigger.width() > qFloor(area.width() * dpr) || bigger.height() > qFloor(area.height() * dpr));
    }
    // The window is centred as always.
    const QPoint off = h.form->frameGeometry().center() - h.form->screen()->geometry().center();
    QVERIFY(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1);

    // A click on the stock's place, at the table's scale, lays the waste.
    const auto scaled = [&](int x, int y) { return QPoint(x * percent / 100, y * percent / 100); };
    const int top = h.game().mazzo()[31];
    QVERIFY(Table::parked(h.table().carta[top]));
    h.click(Qt::LeftButton, scaled(410, 60));
    QVERIFY(h.table().carta[top].shown && !Table::parked(h.table().carta[top]));
    QCOMPARE(h.table().carta[top].left, 62.0);

    // Its top card shows pixel for pixel as its picture drawn at the table's
    // ratio: nothing is resampled.
    const qreal ratio = h.view()->ratio();
    QCOMPARE(ratio, dpr * percent / 100);
    QImage shown = h.grab();
    shown.setDevicePixelRatio(ratio);
    QImage face = h.form->art().card(top, ratio).toImage();
    face.setDevicePixelRatio(ratio);
    QCOMPARE(face.size(), QSize(qCeil(62 * ratio - 1e-9), qCeil(100 * ratio - 1e-9)));
    const QPoint corner(qRound(62 * ratio), 0);
    const QRect inside(corner + QPoint(4, 4), face.size() - QSize(8, 8));
    QCOMPARE(shown.copy(inside).convertToFormat(QImage::Format_ARGB32),
             face.copy(inside.translated(-corner)).convertToFormat(QImage::Format_ARGB32));

    // A rules panel shrinks with the table and stays on it.
    h.form->findChild<QAction*>(QStringLiteral("regole_italiano"))->trigger();
    auto* panel = h.form->panel(Panel::TxtItaliano);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->size(), QSize((301 * percent + 50) / 100, (231 * percent + 50) / 100));
    QVERIFY(h.view()->rect().contains(panel->geometry()));
  }

  void stockBackIsPlacedWhenShown() {
    Harness h;
    QVERIFY(h.show());
    const BackPic& stock = h.table().dorso[0];
    QCOMPARE(stock.left, 380.0);
    QCOMPARE(stock.top, 9.0);
  }

  void menuCaptions() {
    Harness h;
    struct Item {
      const char* name;
      const char* caption;
      const char* menu;  // the menu that holds it
    };
    const Item items[] = {
        {"nuova", "Nuova partita F2", "partita"},
        {"esci", "Esci", "partita"},
        {"suoni", "Suoni", "opzioni"},
        {"regole_italiano", "Italiano", "istruzioni"},
        {"english", "English", "istruzioni"},
        {"about", "About", "help"},
    };
    for (const Item& item : items) {
      auto* action = h.form->findChild<QAction*>(QLatin1String(item.name));
      QVERIFY2(action, item.name);
      QCOMPARE(action->text(), QString::fromUtf8(item.caption));
      auto* menu = h.form->findChild<QMenu*>(QLatin1String(item.menu));
      QVERIFY2(menu && menu->actions().contains(action), item.name);
      // No key is attached to an item: "F2" must not be shown twice.
      QVERIFY2(action->shortcut().isEmpty(), item.name);
    }
    QStringList bar;
    for (QAction* a : h.form->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, (QStringList{"&Partita", "&Opzioni", "&Help"}));
    auto* help = h.form->findChild<QMenu*>(QStringLiteral("help"));
    auto* istruzioni = h.form->findChild<QMenu*>(QStringLiteral("istruzioni"));
    QCOMPARE(istruzioni->title(), QStringLiteral("Istruzioni"));
    QVERIFY(help->actions().contains(istruzioni->menuAction()));
  }

  void suoniCheckMarkFollowsTheGame() {
    Harness h;
    auto* suoni = h.form->findChild<QAction*>(QStringLiteral("suoni"));
    QVERIFY(suoni->isCheckable());
    QVERIFY(!suoni->isChecked());  // off until the first deal
    QVERIFY(h.show());
    QVERIFY(suoni->isChecked());  // every deal puts it on
    suoni->trigger();
    QVERIFY(!suoni->isChecked());
    QVERIFY(!h.table().suoni);
    suoni->trigger();
    QVERIFY(suoni->isChecked());
    QVERIFY(h.table().suoni);
    suoni->trigger();
    QVERIFY(!h.table().suoni);
    // The next deal switches the sound on again.
    h.form->findChild<QAction*>(QStringLiteral("nuova"))->trigger();
    h.advance(4.0);
    QVERIFY(suoni->isChecked());
    QVERIFY(h.table().suoni);
  }

  void f2StartsOneDealPerPress() {
    Harness h;
    QVERIFY(h.showAndDeal());
    const auto dealt = h.game().generation();
    QTest::keyClick(h.form.get(), Qt::Key_F2);
    QCOMPARE(h.game().generation(), dealt + 1);
    QCOMPARE(h.game().phase(), Game::Phase::SpotPause);
    QVERIFY(h.table().spot.shown);
    QTest::keyClick(h.form.get(), Qt::Key_F2);
    QCOMPARE(h.game().generation(), dealt + 2);
    // The same from the menu item.
    h.form->findChild<QAction*>(QStringLiteral("nuova"))->trigger();
    QCOMPARE(h.game().generation(), dealt + 3);
    // A held key sends repeats; they deal nothing more.
    QTest::simulateEvent(h.form.get(), true, Qt::Key_F2, Qt::NoModifier, QString(), false);
    for (int i = 0; i < 3; ++i) QTest::simulateEvent(h.form.get(), true, Qt::Key_F2, Qt::NoModifier, QString(), true);
    QTest::simulateEvent(h.form.get(), false, Qt::Key_F2, Qt::NoModifier, QString(), false);
    QCOMPARE(h.game().generation(), dealt + 4);
  }

  void switchingToAnotherWindowAndBackKeepsTheGame() {
    Harness h;
    QVERIFY(h.showAndDeal());
    const auto dealt = h.game().generation();
    h.click(Qt::LeftButton, QPoint(40, 330));  // card 22 chosen, the first of a pair
    QVERIFY(h.table().carta[22].frame);
    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!h.form->isActiveWindow());
    h.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.form.get()));
    QCOMPARE(h.game().generation(), dealt);
    QCOMPARE(h.game().phase(), Game::Phase::WaitSecond);
    QVERIFY(h.table().carta[22].frame);
    QVERIFY(!h.table().mask.shown);
  }

  void timerRunsOnlyWhileTheGameWaitsForTime() {
    Harness h;
    QVERIFY(h.show());
    QVERIFY(h.game().nextWake().has_value());  // the splash
    // The deal's pause ends on the clock; the window's timer is what wakes it.
    QVERIFY(h.form->timerArmed());
    h.advance(1.0);
    QVERIFY(h.form->timerArmed());
    h.advance(3.0);
    QVERIFY(!h.game().nextWake().has_value());  // waiting for a card: idle
    QVERIFY(!h.form->timerArmed());
    // A failed pair's look runs on the timer again, then it stops.
    h.click(Qt::LeftButton, {40, 330});   // card 22, a two
    h.click(Qt::LeftButton, {105, 330});  // card 23, a three
    QCOMPARE(h.game().phase(), Game::Phase::PairPause);
    QVERIFY(h.form->timerArmed());
    h.advance(1.0);
    QVERIFY(!h.form->timerArmed());
  }

  void esciAndCloseEndTheProgram() {
    // In every state: during the splash, waiting for a card, in the spot pause.
    for (int state = 0; state < 3; ++state) {
      Harness h;
      QVERIFY(h.show());
      if (state >= 1) h.advance(3.0);
      if (state == 2) h.form->findChild<QAction*>(QStringLiteral("nuova"))->trigger();
      h.form->findChild<QAction*>(QStringLiteral("esci"))->trigger();
      QCOMPARE(h.exits, 1);
      QVERIFY(h.form->close() == false);  // the exit function ran; nothing else
      QCOMPARE(h.exits, 2);
    }
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
