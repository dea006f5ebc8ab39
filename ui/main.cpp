// Zelora: a patience with the Neapolitan cards.
#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

#include "app.h"
#include "display_check.h"
#include "random.h"

namespace {

// The window keeps a fixed place in the middle of the screen, which only X11
// lets a program choose. On a Wayland session the game therefore runs through
// XWayland, unless the user has picked a platform.
void preferX11OnWayland() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland") return;
  qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace

int main(int, char** argv) {
  preferX11OnWayland();
  // Without a display Qt would abort (a core file, and advice to reinstall):
  // say which display did not answer, and end.
  if (const auto problem = zelora::ui::displayProblem()) {
    std::fprintf(stderr, "zelora: %s\n", problem->c_str());
    return 1;
  }
#ifdef ZELORA_FIXED_SEED
  // The test build: every run deals the same games.
  zelora::SystemRandom random(ZELORA_FIXED_SEED);
#else
  zelora::SystemRandom random;
#endif
  return zelora::ui::run(argv[0], random);
}
