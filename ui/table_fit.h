// The table's scale on a screen too small for the window at the desktop's
// scale: the largest at which the whole window, frame included, fits.
#pragma once

#include <QMargins>
#include <QSize>

namespace zelora::ui {

// The table is never drawn smaller than this, in hundredths of the desktop's
// scale, whatever the screen.
inline constexpr int kLeastPercent = 20;

// The largest scale of the table, in hundredths of the desktop's and at most
// 100, at which the window fits `available` (the screen's area for windows):
// the window manager's `frame`, `chrome` rows of the window above the table
// (the menu bar), and the table, kTableW x kTableH pixels at the percent, with
// `dpr` device pixels to a pixel. Every figure but `dpr` in device pixels.
int fittingPercent(QSize available, QMargins frame, int chrome, double dpr);

// The window's outer size at `percent`, in device pixels, figured as above.
QSize outerSize(int percent, QMargins frame, int chrome, double dpr);

}  // namespace zelora::ui
