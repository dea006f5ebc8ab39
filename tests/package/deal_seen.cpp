// zelora-deal-seen: waits on the X display in $DISPLAY until the window
// "Brivandi - Zelora" shows a dealt table, and says what it saw.
//
//   zelora-deal-seen [SECONDS]
//
// Any deal counts: wherever the cards fall, the first layout puts a face-up card
// at each place of the triangle's bottom row and the stock's back in its field.
// The places come from the rules core; the pixels are read from the window
// itself (not the root), which works on Xvfb and on XWayland alike. Exits 0 once
// the layout shows, 1 if it does not within SECONDS (default 20) and then saves
// the last picture as deal-seen-failure.ppm.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game.h"

namespace {

using zelora::kTableH;
using zelora::kTableW;

constexpr const char* kCaption = "Brivandi - Zelora";

struct Rgb {
  int r = 0, g = 0, b = 0;
};

bool isBlack(Rgb c) { return c.r < 80 && c.g < 80 && c.b < 80; }
bool isLight(Rgb c) { return c.r > 170 && c.g > 170 && c.b > 170; }
bool isPaleYellow(Rgb c) { return c.r > 225 && c.g > 215 && c.b > 140 && c.b < 215 && c.r - c.b > 25; }

// The table's pixels: the bottom 500 x 400 of the client window.
struct Shot {
  std::vector<Rgb> px;
  Rgb at(int x, int y) const { return px[std::size_t(y) * kTableW + x]; }
  bool empty() const { return px.empty(); }
};

struct NullHost : zelora::Host {};

// The top-left corners of the face-up cards of a first layout.
std::vector<std::pair<int, int>> faceUpPlaces() {
  zelora::ManualClock clock;
  zelora::SystemRandom random(1);
  NullHost host;
  zelora::Game game(clock, random, host, "");
  game.Form_Resize(false);
  game.activated();
  clock.advance(3.0);  // the splash
  game.tick();
  std::vector<std::pair<int, int>> places;
  for (int id = 1; id <= zelora::kCards; ++id) {
    const auto& c = game.table().carta[id];
    if (c.shown && !zelora::Table::parked(c)) places.emplace_back(int(std::lround(c.left)), int(std::lround(c.top)));
  }
  std::sort(places.begin(), places.end());
  return places;
}

int ignoreXError(Display*, XErrorEvent*) { return 0; }

std::string nameOf(Display* dpy, Window w) {
  char* name = nullptr;
  if (!XFetchName(dpy, w, &name) || !name) return {};
  std::string out(name);
  XFree(name);
  return out;
}

// The viewable window with the game's caption, or None.
Window findWindow(Display* dpy) {
  std::vector<Window> todo{DefaultRootWindow(dpy)};
  while (!todo.empty()) {
    const Window w = todo.back();
    todo.pop_back();
    XWindowAttributes a;
    if (nameOf(dpy, w) == kCaption && XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable) return w;
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (XQueryTree(dpy, w, &root, &parent, &children, &n)) {
      todo.insert(todo.end(), children, children + n);
      if (children) XFree(children);
    }
  }
  return None;
}

Shot grab(Display* dpy, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy, w, &a) || a.width < kTableW || a.height < kTableH) return {};
  XImage* img = XGetImage(dpy, w, 0, a.height - kTableH, kTableW, kTableH, AllPlanes, ZPixmap);
  if (!img) return {};
  const auto shift = [](unsigned long mask) {
    int s = 0;
    for (; mask && !(mask & 1); mask >>= 1) ++s;
    return s;
  };
  const int rs = shift(img->red_mask), gs = shift(img->green_mask), bs = shift(img->blue_mask);
  Shot out;
  out.px.reserve(std::size_t(kTableW) * kTableH);
  for (int y = 0; y < kTableH; ++y)
    for (int x = 0; x < kTableW; ++x) {
      const unsigned long p = XGetPixel(img, x, y);
      out.px.push_back({int((p & img->red_mask) >> rs) & 0xff, int((p & img->green_mask) >> gs) & 0xff,
                        int((p & img->blue_mask) >> bs) & 0xff});
    }
  XDestroyImage(img);
  return out;
}

// A face's black left and top edges with the light face inside them.
bool faceAt(const Shot& s, int left, int top) {
  int rows = 0, light = 0;
  for (int y = top + 30; y <= top + 70; y += 4, ++rows) {
    if (!isBlack(s.at(left, y))) return false;
    light += isLight(s.at(left + 1, y));
  }
  for (int x = left + 8; x <= left + 26; x += 3, ++rows) {
    if (!isBlack(s.at(x, top))) return false;
    light += isLight(s.at(x, top + 1));
  }
  return light * 5 >= rows * 4;
}

// The stock's back at (380, 9), inside the black edge of its pale yellow field.
bool stockBackAt(const Shot& s) {
  return isPaleYellow(s.at(410, 111)) && isBlack(s.at(410, 110)) && isBlack(s.at(443, 60)) && isBlack(s.at(379, 60));
}

// What of the layout is missing from a picture; empty when it all shows.
std::vector<std::string> missing(const Shot& s, const std::vector<std::pair<int, int>>& faces) {
  std::vector<std::string> out;
  if (!stockBackAt(s)) out.push_back("the stock's back at (380, 9)");
  for (auto [x, y] : faces)
    if (x < 0 || y < 0 || x + 30 >= kTableW || y + 71 >= kTableH || !faceAt(s, x, y))
      out.push_back("a card at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
  return out;
}

void savePpm(const Shot& s, const char* file) {
  FILE* f = std::fopen(file, "wb");
  if (!f) return;
  std::fprintf(f, "P6\n%d %d\n255\n", kTableW, kTableH);
  for (const Rgb& c : s.px) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                  static_cast<unsigned char>(c.b)};
    std::fwrite(rgb, 1, 3, f);
  }
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  const double timeout = argc > 1 ? std::atof(argv[1]) : 20.0;
  const auto faces = faceUpPlaces();
  if (faces.size() != 7) {
    std::fprintf(stderr, "zelora-deal-seen: the first layout shows %zu face-up cards, not 7\n", faces.size());
    return 2;
  }
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "zelora-deal-seen: cannot open the display \"%s\"\n", XDisplayName(nullptr));
    return 2;
  }
  XSetErrorHandler(ignoreXError);

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  Window window = None;
  Shot last;
  std::vector<std::string> absent{"the window \"" + std::string(kCaption) + "\""};
  while (elapsed() < timeout) {
    XSync(dpy, False);
    if (window == None) window = findWindow(dpy);
    if (window != None) {
      Shot s = grab(dpy, window);
      if (s.empty()) {
        window = None;  // gone or resized away: look for it again
      } else {
        absent = missing(s, faces);
        last = std::move(s);
        if (absent.empty()) {
          std::printf("zelora-deal-seen: a deal is laid out in \"%s\" after %.1f s\n", kCaption, elapsed());
          XCloseDisplay(dpy);
          return 0;
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::fprintf(stderr, "zelora-deal-seen: after %g s on %s, not seen:\n", timeout, XDisplayName(nullptr));
  for (const auto& what : absent) std::fprintf(stderr, "  %s\n", what.c_str());
  if (!last.empty()) {
    savePpm(last, "deal-seen-failure.ppm");
    std::fprintf(stderr, "  (the last picture of the table is in deal-seen-failure.ppm)\n");
  }
  XCloseDisplay(dpy);
  return 1;
}
