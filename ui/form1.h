// The game's window: menus, the table, the three text panels and the timer,
// all driven by one zelora::Game. Every input goes to the game; after every
// call the window shows the game's state again and re-arms the timer.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "art_cache.h"
#include "game.h"
#include "window_placement.h"

class QAction;
class QShortcut;

namespace zelora::ui {

class PanelEdit;
class TableView;

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  Form1(Clock& clock, Random& random, Host& host, QWidget* parent = nullptr);
  ~Form1() override;

  Game& game() { return game_; }
  TableView* table() const { return table_; }
  // The panel's text box, made now if it has not been shown yet (the boxes are
  // made the first time they show, not at start-up).
  PanelEdit* panel(Panel p);
  ArtCache& art() { return art_; }

  // What ending the program does. The program ends the process on the spot
  // (see app.cpp); tests put a recorder here.
  void setExitFunction(std::function<void()> exit) { exit_ = std::move(exit); }
  // Esci, closing the window and a termination request all end here.
  void quit();

  // Runs the game's time step now; the timer calls it when the time comes.
  void wake();

  // Whether the timer is armed for the game's next point in time.
  bool timerArmed() const { return timer_.isActive(); }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  // Makes panel `i`'s text box; it is placed and shown by syncPanels().
  void makePanel(int i);
  // Places, shows, hides and stacks the panels as the game has them, making
  // any that shows for the first time.
  void syncPanels();
  // Calls into the game, then shows its state.
  void drive(const std::function<void()>& call);
  // Shows the game's state: menus, panels, table, pointer, timer.
  void sync();
  // Draws the table at the largest scale, up to the desktop's, at which the
  // whole window fits the screen's area for windows (see table_fit.h).
  void fitTable();

  Clock& clock_;
  Game game_;
  ArtCache art_;
  TableView* table_ = nullptr;
  std::array<PanelEdit*, 3> panels_{};
  std::array<int, 3> panelOrder_{-1, -1, -1};
  QAction* suoni_ = nullptr;
  QShortcut* f2_ = nullptr;
  WindowPlacement placement_{*this, [this] { fitTable(); }};
  QTimer timer_;
  std::function<void()> exit_;
};

}  // namespace zelora::ui
