// A private X display for one test: Xvfb, the openbox window manager and the
// program under test, with input through XTest and pixels read back from the
// screen. Every process is stopped and reaped when the session goes away.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelora::e2e {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// Pixels read from the screen, addressed from the image's own top-left corner.
class Image {
 public:
  Image() = default;
  Image(int width, int height) : w_(width), h_(height), px_(std::size_t(width) * height) {}
  int width() const { return w_; }
  int height() const { return h_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  Rgb at(int x, int y) const {
    const std::uint32_t p = px_[std::size_t(y) * w_ + x];
    return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
  }
  void set(int x, int y, std::uint32_t rgb) { px_[std::size_t(y) * w_ + x] = rgb; }
  bool operator==(const Image&) const = default;
  // Pixels that differ by more than `tolerance` in some channel (all of them
  // if the sizes differ), and their share.
  long countDifferent(const Image& other, int tolerance = 16) const;
  double differenceFrom(const Image& other, int tolerance = 16) const;
  Image crop(int x, int y, int w, int h) const;
  bool writePpm(const std::filesystem::path& file) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<std::uint32_t> px_;
};

// A child process with its output in a log file; stopped and reaped on destruction.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { stop(); }

  // Starts `argv` with exactly the environment `env`. `inheritFd`, if not -1,
  // stays open in the child.
  bool start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::filesystem::path& log, int inheritFd = -1);
  pid_t pid() const { return pid_; }
  bool started() const { return pid_ > 0; }
  // True while the process has not ended.
  bool running();
  // CPU time the process has used so far, in clock ticks (0 once it has ended).
  long cpuTicks() const;
  // "still running", "exited with status N" or "killed by signal N (NAME)".
  std::string describe();
  // Waits up to `seconds` for the process to end; its wait status if it did.
  std::optional<int> waitExit(double seconds);
  // SIGTERM, a short grace, then SIGKILL; always reaps.
  void stop();

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};

// The end of a wait: `seconds` of the wall clock, moved on for as long as the
// process `busy` keeps working (its CPU time grows), so that a machine loaded
// with other work slows a wait down without failing it, while a process that
// has stopped working, or ended, fails it on time; never more than `most`
// seconds in all.
class Deadline {
 public:
  Deadline(Child& busy, double seconds, double most = 120.0);
  bool passed();

 private:
  Child& busy_;
  std::chrono::steady_clock::time_point start_, end_;
  double most_;
  long ticks_;
};

// Where the program's window lies on the screen, in root pixels.
struct WindowBox {
  Window client = 0;
  int x = 0, y = 0, width = 0, height = 0;                            // the client window
  long frameLeft = 0, frameRight = 0, frameTop = 0, frameBottom = 0;  // _NET_FRAME_EXTENTS
  bool haveExtents = false;
  int minW = 0, minH = 0, maxW = 0, maxH = 0;  // WM_NORMAL_HINTS
  bool haveMinMax = false;
  std::string name;
  int frameX() const { return x - int(frameLeft); }
  int frameY() const { return y - int(frameTop); }
  int frameW() const { return width + int(frameLeft + frameRight); }
  int frameH() const { return height + int(frameTop + frameBottom); }
};

class XSession {
 public:
  static constexpr int kScreenW = 1024;
  static constexpr int kScreenH = 768;

  XSession() = default;
  // A screen of another size, and programs that run at a scale factor.
  XSession(int screenW, int screenH, std::string scale)
      : screenW_(screenW), screenH_(screenH), scale_(std::move(scale)) {}
  int screenW() const { return screenW_; }
  int screenH() const { return screenH_; }
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;
  ~XSession();

  // Starts Xvfb on a free display and openbox on it. On failure says why.
  bool start(std::string& error);
  // Starts the program under test; any earlier run must have ended.
  bool launch(const std::string& program, std::string& error);
  Child& program() { return program_; }
  // The program's log so far, for failure reports.
  std::string programLog() const;
  // What explains a failure: whether the program still runs (else its exit
  // status or signal), its output, and the X server's window tree.
  std::string report();
  // Every window on the screen, one a line, indented by depth: id, name,
  // place and size, whether mapped, and the process that owns it.
  std::string windowTree();

  // Finds the viewable client window of process `pid` (_NET_WM_PID); waits up to `timeout` s.
  std::optional<WindowBox> findWindowOf(pid_t pid, double timeout);
  // Opens a window of the test's own beside the program's, as another
  // program would, and waits up to `timeout` s until the window manager has
  // framed it; none if it did not.
  std::optional<Window> openOtherWindow(double timeout);
  // Asks the window manager to roll `client` up to its title bar.
  void shade(Window client);
  // Asks the window manager to add one or two states (for example
  // "_NET_WM_STATE_FULLSCREEN") to `client`, as wmctrl -b add,... does.
  void addState(Window client, const char* state, const char* other = nullptr);
  // Whether `client`'s window-manager state includes `state` (for example "_NET_WM_STATE_SHADED").
  bool hasState(Window client, const char* state);
  // Asks the window manager to activate `client`, as a task bar does, and
  // waits up to `timeout` s until it is the active window.
  bool activate(Window client, double timeout);
  // The active window (_NET_ACTIVE_WINDOW), if any.
  Window activeWindow();
  // The actions that the window manager allows on `client` (_NET_WM_ALLOWED_ACTIONS), by name.
  std::vector<std::string> allowedActions(Window client);
  // A property of 32-bit values of `client` (none if it is not set).
  std::vector<long> property32(Window client, const char* name);
  // Re-reads the place and size of a known client window.
  std::optional<WindowBox> describe(Window client);

  // Whether a popup (an open menu: a viewable override-redirect window) is up.
  bool popupShown();

  // Input, in root pixels. Buttons are X buttons (1 left, 3 right).
  void moveTo(int x, int y);
  void button(int xButton, bool down);
  void click(int x, int y, int xButton);
  // Presses the keys in order and releases them in reverse: a chord.
  void keys(const std::vector<unsigned long>& keysyms);

  // Pixels of the root window.
  Image grab(int x, int y, int w, int h);

  Display* display() const { return dpy_; }
  const std::filesystem::path& folder() const { return dir_; }

 private:
  std::vector<std::string> childEnv() const;

  static constexpr double kClickGap = 0.06;  // seconds from one click to the next, at least
  static constexpr int kHoldMs = 10;
  std::chrono::steady_clock::time_point lastClick_{};
  std::filesystem::path dir_;
  std::string displayName_;
  Display* dpy_ = nullptr;
  Child xvfb_;
  Child openbox_;
  Child program_;
  int runs_ = 0;
  int screenW_ = kScreenW, screenH_ = kScreenH;
  std::string scale_;
};

}  // namespace zelora::e2e
