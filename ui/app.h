// Starting and ending the program.
#pragma once

#include "random.h"

namespace zelora::ui {

// Runs the game with the given deal source until the player leaves. The
// program's command line is not read: Qt gets the program name only.
int run(char* programName, Random& random);

// Ends the process on the spot with status 0: no destructors, no atexit
// handlers. The sound module's thread may still be at work on the card sound,
// and the game keeps nothing that would need saving.
[[noreturn]] void endProcess();

}  // namespace zelora::ui
