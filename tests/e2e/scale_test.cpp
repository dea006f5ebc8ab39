// The window's place and its refusals at 1x, 1.5x and 2x, on small and large
// screens: the whole frame on the screen, centred to the pixel, with the table
// drawn smaller where the window at the desktop's scale would not fit; no move
// by a title-bar drag, no resize, no roll-up, no full screen, no maximising;
// and the stock lays the waste at every scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <thread>

#include "fixture.h"
#include "table_check.h"
#include "x_session.h"

namespace zelora::e2e {
namespace {

struct Scale {
  std::string factor;
  int screenW, screenH;
};

void PrintTo(const Scale& s, std::ostream* os) { *os << s.factor << "x on " << s.screenW << " x " << s.screenH; }

std::string nameOf(const ::testing::TestParamInfo<Scale>& info) {
  std::string f = info.param.factor;
  std::replace(f.begin(), f.end(), '.', '_');
  return "x" + f + "_" + std::to_string(info.param.screenW) + "x" + std::to_string(info.param.screenH);
}

class AtScale : public ::testing::TestWithParam<Scale> {
 protected:
  // Where the frame belongs: centred.
  int centreX(const WindowBox& b) const { return (x.screenW() - b.frameW()) / 2; }
  int centreY(const WindowBox& b) const { return (x.screenH() - b.frameH()) / 2; }
  bool centred(const WindowBox& b) const { return b.frameX() == centreX(b) && b.frameY() == centreY(b); }
  bool onScreen(const WindowBox& b) const {
    return b.frameX() >= 0 && b.frameY() >= 0 && b.frameX() + b.frameW() <= x.screenW() &&
           b.frameY() + b.frameH() <= x.screenH();
  }
  std::string where(const WindowBox& b) const {
    return "frame at (" + std::to_string(b.frameX()) + ", " + std::to_string(b.frameY()) + "), " +
           std::to_string(b.frameW()) + " x " + std::to_string(b.frameH()) + ", centred at (" +
           std::to_string(centreX(b)) + ", " + std::to_string(centreY(b)) + ")";
  }
  // Polls the window until `ok` holds or `seconds` have passed (a deadline
  // moved on while the program works); the last look.
  std::optional<WindowBox> watch(Window w, double seconds, const std::function<bool(const WindowBox&)>& ok) {
    Deadline deadline(x.program(), seconds);
    std::optional<WindowBox> b;
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      b = x.describe(w);
    } while (!deadline.passed() && (!b || !ok(*b)));
    return b;
  }

  void TearDown() override {
    if (HasFailure()) std::cerr << x.report() << "\n";
  }

  XSession x{GetParam().screenW, GetParam().screenH, GetParam().factor};
};

TEST_P(AtScale, CentredToThePixelAndHeldInPlace) {
  std::string error;
  ASSERT_TRUE(x.start(error)) << error;
  ASSERT_TRUE(x.launch(ZELORA_PROGRAM, error)) << error;
  const auto found = x.findWindowOf(x.program().pid(), 20.0);
  ASSERT_TRUE(found) << "the program shows no window";
  const Window w = found->client;
  EXPECT_EQ(found->name, kCaption);

  // Once the frame has come, the window is centred, and stays so.
  auto box = watch(w, 20.0, [&](const WindowBox& b) { return b.haveExtents && centred(b); });
  ASSERT_TRUE(box && box->haveExtents) << "openbox set no frame extents";
  EXPECT_TRUE(centred(*box)) << where(*box);
  EXPECT_TRUE(onScreen(*box)) << "the frame is not wholly on the screen: " << where(*box);

  // The table at the desktop's scale where the whole window fits so, else at
  // the largest percent of it that fits (the client is the menu bar over the
  // table, 5 x 4 device-independent pixels to the percent).
  const double scale = std::stod(GetParam().factor);
  const int percent = int(std::lround(box->width / (5 * scale)));
  const int table = int(std::lround(4 * percent * scale));
  const int chrome = box->height - table;  // the menu bar
  const auto outer = [&](int p) {
    return std::pair{int(box->frameLeft + box->frameRight) + int(std::ceil(5 * p * scale - 1e-6)),
                     int(box->frameTop + box->frameBottom) + chrome + int(std::ceil(4 * p * scale - 1e-6))};
  };
  const auto fits = [&](int p) { return outer(p).first <= x.screenW() && outer(p).second <= x.screenH(); };
  EXPECT_GE(chrome, 12 * scale) << "no room for the menu bar";
  if (fits(100)) {
    EXPECT_EQ(box->width, std::lround(kTableW * scale)) << "the window fits at the desktop's scale";
  } else {
    EXPECT_LT(percent, 100);
    EXPECT_TRUE(fits(percent));
    EXPECT_FALSE(fits(percent + 1)) << "the table is drawn at " << percent << " % where " << percent + 1
                                    << " % would fit";
  }

  // The window manager offers no move and no resize.
  const auto actions = x.allowedActions(w);
  ASSERT_FALSE(actions.empty());
  for (const char* refused : {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ"})
    EXPECT_EQ(std::count(actions.begin(), actions.end(), refused), 0) << refused << " is allowed";
  for (const char* kept : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE"})
    EXPECT_EQ(std::count(actions.begin(), actions.end(), kept), 1) << kept << " is not allowed";
  // Nor does the window ask for a maximise button: the window manager hints
  // (flags, functions, decorations) name neither "all" nor "maximise" among
  // the functions or the decorations. (Openbox 3.6 draws the button anyway;
  // it does nothing.)
  const auto hints = x.property32(w, "_MOTIF_WM_HINTS");
  ASSERT_GE(hints.size(), 3u) << "no window manager hints";
  constexpr long kFunctions = 1, kDecorations = 2, kAll = 1, kMaximizeFunction = 16, kMaximizeDecoration = 64;
  EXPECT_TRUE((hints[0] & kFunctions) && !(hints[1] & (kAll | kMaximizeFunction))) << "functions " << hints[1];
  EXPECT_TRUE((hints[0] & kDecorations) && !(hints[2] & (kAll | kMaximizeDecoration))) << "decorations " << hints[2];

  // A title-bar drag held for a second leaves the window where it was.
  const int grabX = box->frameX() + box->frameW() / 2 - 80, grabY = box->frameY() + int(box->frameTop) / 2;
  x.moveTo(grabX, grabY);
  x.button(1, true);
  for (int step = 1; step <= 10; ++step) {
    x.moveTo(grabX + 12 * step, grabY + 6 * step);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const auto held = watch(w, 1.0, [&](const WindowBox& b) { return !centred(b); });
  x.button(1, false);
  ASSERT_TRUE(held);
  EXPECT_TRUE(centred(*held)) << "while the title bar was dragged: " << where(*held);

  // Rolled up by a pager, made full-screen (wmctrl -b add,fullscreen, or a
  // window manager's key) or maximised: each is undone, and the window comes
  // back to its size and place.
  const int width = box->width, height = box->height;
  const auto restored = [&](const WindowBox& b) {
    return centred(b) && b.width == width && b.height == height && !x.hasState(w, "_NET_WM_STATE_SHADED") &&
           !x.hasState(w, "_NET_WM_STATE_FULLSCREEN") && !x.hasState(w, "_NET_WM_STATE_MAXIMIZED_VERT") &&
           !x.hasState(w, "_NET_WM_STATE_MAXIMIZED_HORZ");
  };
  struct Request {
    const char* what;
    std::function<void()> ask;
  };
  const Request requests[] = {
      {"a roll-up", [&] { x.shade(w); }},
      {"full screen", [&] { x.addState(w, "_NET_WM_STATE_FULLSCREEN"); }},
      {"maximising", [&] { x.addState(w, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"); }},
  };
  for (const Request& r : requests) {
    r.ask();
    // Past the window manager's change, if it makes one, to the window's answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    box = watch(w, 10.0, restored);
    ASSERT_TRUE(box) << "the window is gone after " << r.what;
    EXPECT_TRUE(restored(*box)) << "after " << r.what << ": " << where(*box) << ", client " << box->width << " x "
                                << box->height << " (was " << width << " x " << height << ")"
                                << (x.hasState(w, "_NET_WM_STATE_FULLSCREEN") ? ", full screen" : "")
                                << (x.hasState(w, "_NET_WM_STATE_MAXIMIZED_VERT") ? ", maximised" : "")
                                << (x.hasState(w, "_NET_WM_STATE_SHADED") ? ", rolled up" : "");
  }

  // The stock, at the table's scale, lays the waste in the top-left corner
  // once its back shows (during the splash its field is bare, pale yellow).
  const auto tablePoint = [&](double tx, double ty) {
    return std::pair{box->x + int(tx * percent * scale / 100), box->y + chrome + int(ty * percent * scale / 100)};
  };
  const auto stockShown = [&] {
    for (const auto& [tx, ty] : {std::pair{396, 30}, {410, 60}, {428, 90}}) {
      const auto [px, py] = tablePoint(tx, ty);
      if (isPaleYellow(x.grab(px, py, 1, 1).at(0, 0))) return false;
    }
    return true;
  };
  Deadline layout(x.program(), 10.0);
  while (!stockShown() && !layout.passed()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(stockShown()) << "the stock's back does not show";
  const auto [wasteX, wasteY] = tablePoint(0, 0);
  const auto [wasteR, wasteB] = tablePoint(186, 100);
  const Image before = x.grab(wasteX, wasteY, wasteR - wasteX, wasteB - wasteY);
  const auto [stockX, stockY] = tablePoint(410, 60);
  x.click(stockX, stockY, 1);
  Deadline laid(x.program(), 3.0);
  double changed = 0;
  while ((changed = x.grab(wasteX, wasteY, wasteR - wasteX, wasteB - wasteY).differenceFrom(before)) < 0.3 &&
         !laid.passed())
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_GE(changed, 0.3) << "a click on the stock at (" << stockX << ", " << stockY
                          << ") does not lay the waste: " << changed * 100 << " % of its place changed";
}

INSTANTIATE_TEST_SUITE_P(Screens, AtScale,
                         ::testing::Values(Scale{"1", 1024, 768}, Scale{"1.5", 1024, 768}, Scale{"2", 1024, 768},
                                           Scale{"1.5", 2048, 1536}, Scale{"2", 2048, 1536}, Scale{"2", 640, 480},
                                           Scale{"1.5", 800, 600}, Scale{"1", 640, 480}),
                         nameOf);

}  // namespace
}  // namespace zelora::e2e
