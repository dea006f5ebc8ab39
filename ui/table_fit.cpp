#include "table_fit.h"

#include <cmath>

#include "geometry.h"

namespace zelora::ui {

namespace {

// Device pixels of a length of device-independent pixels (Qt rounds a
// fraction of a pixel either way; count it whole).
int devicePixels(int length, double dpr) { return int(std::ceil(length * dpr - 1e-6)); }

}  // namespace

QSize outerSize(int percent, QMargins frame, int chrome, double dpr) {
  return {frame.left() + frame.right() + devicePixels(kTableW / 100 * percent, dpr),
          frame.top() + frame.bottom() + chrome + devicePixels(kTableH / 100 * percent, dpr)};
}

int fittingPercent(QSize available, QMargins frame, int chrome, double dpr) {
  static_assert(kTableW % 100 == 0 && kTableH % 100 == 0, "every percent gives the table a whole size");
  for (int percent = 100; percent > kLeastPercent; --percent) {
    const QSize outer = outerSize(percent, frame, chrome, dpr);
    if (outer.width() <= available.width() && outer.height() <= available.height()) return percent;
  }
  return kLeastPercent;
}

}  // namespace zelora::ui
