#include "app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "display_check.h"
#include "form1.h"
#include "qt_host.h"
#include "steady_clock.h"

namespace zelora::ui {

namespace {

// Allocations from this size on are mapped on their own (see run()). A card
// picture, 62 x 100 pixels of 4 bytes at 1x, stays below.
constexpr int kOwnPagesFrom = 64 * 1024;

int termPipe[2] = {-1, -1};

// Async-signal-safe: only hands the request to the event loop. The handler is
// one-shot, so a second SIGTERM ends the process the default way even if the
// event loop were stuck.
void onTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(termPipe[1], &byte, 1);
}

// A termination request (SIGTERM: a session ending, a test harness) takes the
// same way out as Esci and closing the window.
void routeTerminationTo(Form1& window) {
  if (::pipe2(termPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(termPipe[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] { window.quit(); });
  struct sigaction action {};
  action.sa_handler = onTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

void endProcess() { std::_Exit(0); }

int run(char* programName, Random& random) {
  // Every picture larger than a card gets pages of its own, given back when it
  // is let go. glibc would otherwise raise this threshold after the first such
  // picture is freed and put the next ones on the heap, where the space they
  // leave stays with the process.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  // One heap for all threads: what the threads that draw pictures ahead, Qt's
  // and the sound's, free is used again by the others, where a heap of their
  // own would keep it to the end.
  mallopt(M_ARENA_MAX, 1);
  int argc = 1;
  char* argv[] = {programName, nullptr};
  QApplication app(argc, argv);
  letGoOfDisplay();  // Qt has its own connection now
  QApplication::setApplicationName(QStringLiteral("Zelora"));
  QApplication::setDesktopFileName(QStringLiteral("zelora"));

  SteadyClock clock;
  QtHost host(QCoreApplication::applicationDirPath());
  Form1 window(clock, random, host);
  window.setExitFunction(endProcess);
  routeTerminationTo(window);
  window.show();
  // Without a window manager nothing activates the window; ask for it, so the
  // first activation (which deals the first game) always comes.
  window.activateWindow();
  return QApplication::exec();
}

}  // namespace zelora::ui
