// Whether the window system that Qt is about to use answers, asked before Qt
// starts: Qt cannot run without it and would end the process with an abort.
#pragma once

#include <optional>
#include <string>

namespace zelora::ui {

// The platforms Qt tries, in order: those named in QT_QPA_PLATFORM (a list
// separated by ';', each name maybe followed by ':' and its options), else
// X11's "xcb", Qt's own default on Linux.
std::string platformsToTry();

// Why the program cannot show its window, as one line that names the display
// asked for; none where one of the platforms to try answers, or where a
// platform is named that needs no display server (offscreen, vnc, ...).
std::optional<std::string> displayProblem();

// Closes the connection with which displayProblem() found the X server
// answering. It is held until Qt has connected: a server whose only client
// it was (a bare server started for the game alone) would otherwise reset as
// it closed, and refuse Qt's connection made in that moment.
void letGoOfDisplay();

}  // namespace zelora::ui
