// The yardstick for the start-up and memory figures: the least a Qt 6 desktop
// program of the game's shape needs. A main window with a menu bar holding one
// menu, over a widget that paints a plain 500 x 400 area. Nothing else.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class PlainArea : public QWidget {
 public:
  PlainArea() { setFixedSize(500, 400); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.fillRect(event->rect(), QColor(0x1e, 0x6b, 0x3a));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&File"));
  menu->addAction(QStringLiteral("&Quit"), &app, &QApplication::quit);
  window.setCentralWidget(new PlainArea);
  window.show();
  return app.exec();
}
