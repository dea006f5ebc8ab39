// The window's place and its refusals at 1x, 1.5x and 2x, on a small and a
// large screen: the frame centred to the pixel (or kept on the screen where it
// does not fit), no move by a title-bar drag, no resize, no roll-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <string>
#include <thread>

#include "fixture.h"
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
  // Where the frame belongs: centred where it fits, else against the top or left edge.
  int centreX(const WindowBox& b) const { return std::max(0, (x.screenW() - b.frameW()) / 2); }
  int centreY(const WindowBox& b) const { return std::max(0, (x.screenH() - b.frameH()) / 2); }
  bool centred(const WindowBox& b) const { return b.frameX() == centreX(b) && b.frameY() == centreY(b); }
  std::string where(const WindowBox& b) const {
    return "frame at (" + std::to_string(b.frameX()) + ", " + std::to_string(b.frameY()) + "), " +
           std::to_string(b.frameW()) + " x " + std::to_string(b.frameH()) + ", centred at (" +
           std::to_string(centreX(b)) + ", " + std::to_string(centreY(b)) + ")";
  }
  // Polls the window until `ok` holds or `seconds` have passed; the last look.
  std::optional<WindowBox> watch(Window w, double seconds, const std::function<bool(const WindowBox&)>& ok) {
    const auto t0 = Clock::now();
    std::optional<WindowBox> b;
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      b = x.describe(w);
    } while (secondsBetween(t0, Clock::now()) < seconds && (!b || !ok(*b)));
    return b;
  }

  XSession x{GetParam().screenW, GetParam().screenH, GetParam().factor};
};

TEST_P(AtScale, CentredToThePixelAndHeldInPlace) {
  std::string error;
  ASSERT_TRUE(x.start(error)) << error;
  ASSERT_TRUE(x.launch(ZELORA_PROGRAM, error)) << error;
  const auto found = x.findWindowOf(x.program().pid(), 20.0);
  ASSERT_TRUE(found) << "the program shows no window; its output:\n" << x.programLog();
  const Window w = found->client;
  EXPECT_EQ(found->name, kCaption);

  // Once the frame has come, the window is centred, and stays so.
  auto box = watch(w, 3.0, [&](const WindowBox& b) { return b.haveExtents && centred(b); });
  ASSERT_TRUE(box && box->haveExtents) << "openbox set no frame extents";
  EXPECT_TRUE(centred(*box)) << where(*box);
  const double scale = std::stod(GetParam().factor);
  EXPECT_EQ(box->width, std::lround(kTableW * scale));

  // The window manager offers no move and no resize.
  const auto actions = x.allowedActions(w);
  ASSERT_FALSE(actions.empty());
  for (const char* refused : {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ"})
    EXPECT_EQ(std::count(actions.begin(), actions.end(), refused), 0) << refused << " is allowed";
  for (const char* kept : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE"})
    EXPECT_EQ(std::count(actions.begin(), actions.end(), kept), 1) << kept << " is not allowed";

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

  // Rolled up by a pager, it comes down again, in its place.
  x.shade(w);
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  while (x.hasState(w, "_NET_WM_STATE_SHADED") && secondsBetween(t0, Clock::now()) < 2.0)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(x.hasState(w, "_NET_WM_STATE_SHADED")) << "the window stays rolled up";
  box = watch(w, 1.0, [&](const WindowBox& b) { return centred(b); });
  ASSERT_TRUE(box);
  EXPECT_TRUE(centred(*box)) << "after a roll-up: " << where(*box);
}

INSTANTIATE_TEST_SUITE_P(Screens, AtScale,
                         ::testing::Values(Scale{"1", 1024, 768}, Scale{"1.5", 1024, 768}, Scale{"2", 1024, 768},
                                           Scale{"1.5", 2048, 1536}, Scale{"2", 2048, 1536}),
                         nameOf);

}  // namespace
}  // namespace zelora::e2e
