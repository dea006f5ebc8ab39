// Starts one program on the X display in $DISPLAY and measures it from the
// outside, the same way whatever the program is:
//
//   start-up  from fork/exec to the first painted content of its window: the
//             probe polls about every millisecond for a mapped top-level window
//             of the child (its _NET_WM_PID, else any new top-level window with
//             a size), then reads lines of pixels across the window until they
//             are no longer blank (blank: what the screen showed there before
//             the program started, or one plain black or white);
//   CPU       utime + stime of the process from /proc/PID/stat at the end of
//             the first window (from the start) and of the idle window after it;
//   wake-ups  context switches of all its threads over the idle window, and
//             one for each thread that began or ended in it;
//   memory    VmHWM from /proc/PID/status at the very end, the process alive.
//
// Then the program is asked to end (SIGTERM; SIGKILL if it lingers).
//
//   zelora-startup-probe [--first S] [--idle S] [--paint-only] [--timeout S]
//                        [--snapshot FILE.ppm] PROGRAM [ARG...]
//
// Prints one line of figures on stdout:
//   startup_ms=412.3 mapped_ms=398.0 cpu_first_s=0.84 cpu_idle_s=0.00 wakeups_idle=0 hwm_kb=61234
// (startup_ms=NA if nothing was painted within the first window). With
// --paint-only it stops as soon as the first paint is seen and prints only
// the two times (a warm-up run). Exit status 1 when the program could not be
// run or ended on its own before the measuring was done.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Seconds on the monotonic clock (steady_clock is CLOCK_MONOTONIC on Linux).
using Clock = std::chrono::steady_clock;

double now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

void sleepUntil(double when) {
  std::this_thread::sleep_until(
      Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(when))));
}

// Windows come and go while we look at them: a failed request is an answer, not an error.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "zelora-startup-probe: %s\n", why.c_str());
  std::exit(1);
}

// utime + stime of the whole process (all its threads), in seconds.
std::optional<double> cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  const auto close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 2));
  // Fields from the third on: state ppid pgrp session tty_nr tpgid flags minflt
  // cminflt majflt cmajflt utime stime.
  std::string skip;
  for (int i = 3; i <= 13; ++i) fields >> skip;
  unsigned long long utime = 0, stime = 0;
  if (!(fields >> utime >> stime)) return std::nullopt;
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<long> peakResidentKb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return std::nullopt;
}

// Context switches of each of the process's threads, by thread id: how often
// it woke up, a finer sign of an idle program than CPU time counted in clock
// ticks.
std::optional<std::map<long, long>> contextSwitches(pid_t pid) {
  std::error_code ec;
  std::map<long, long> byThread;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(task.path() / "status");
    std::string line;
    long sum = 0;
    bool any = false;
    while (std::getline(in, line)) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) sum += std::atol(line.c_str() + 24), any = true;
      if (line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) sum += std::atol(line.c_str() + 27), any = true;
    }
    if (any) byThread[std::atol(task.path().filename().c_str())] = sum;
  }
  if (ec || byThread.empty()) return std::nullopt;
  return byThread;
}

// Wake-ups between two counts: the switches of the threads alive at the end,
// and one for every thread that ended meanwhile (it woke up to end, and its
// count went with it).
long wakeUpsBetween(const std::map<long, long>& before, const std::map<long, long>& after) {
  long wakeUps = 0;
  for (const auto& [thread, switches] : after) {
    const auto it = before.find(thread);
    wakeUps += switches - (it == before.end() ? 0 : it->second);
  }
  for (const auto& [thread, switches] : before)
    if (!after.count(thread)) ++wakeUps;
  return wakeUps;
}

struct Options {
  double first = 12.0;
  double idle = 10.0;
  double timeout = 30.0;  // --paint-only: how long to wait for the first paint
  bool paintOnly = false;
  const char* snapshot = nullptr;  // where to save the window as first seen painted (PPM)
  std::vector<char*> command;
};

Options parse(int argc, char** argv) {
  Options o;
  int i = 1;
  auto number = [&](const char* name) {
    if (i + 1 >= argc) fail(std::string(name) + " needs a number of seconds");
    return std::atof(argv[++i]);
  };
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--first")
      o.first = number("--first");
    else if (a == "--idle")
      o.idle = number("--idle");
    else if (a == "--timeout")
      o.timeout = number("--timeout");
    else if (a == "--paint-only")
      o.paintOnly = true;
    else if (a == "--snapshot") {
      if (i + 1 >= argc) fail("--snapshot needs a file name");
      o.snapshot = argv[++i];
    } else if (a == "--") {
      ++i;
      break;
    } else if (a.rfind("--", 0) == 0)
      fail("unknown option " + a);
    else
      break;
  }
  for (; i < argc; ++i) o.command.push_back(argv[i]);
  if (o.command.empty())
    fail("usage: zelora-startup-probe [--first S] [--idle S] [--paint-only] [--snapshot FILE.ppm] PROGRAM [ARG...]");
  o.command.push_back(nullptr);
  return o;
}

// The screen as it was before the program started, to tell its blank window from its painted one.
class BlankCheck {
 public:
  explicit BlankCheck(Display* d) : d_(d), root_(DefaultRootWindow(d)) {
    width_ = DisplayWidth(d, DefaultScreen(d));
    height_ = DisplayHeight(d, DefaultScreen(d));
    before_ = XGetImage(d, root_, 0, 0, width_, height_, AllPlanes, ZPixmap);
    if (!before_) fail("cannot read the screen");
  }
  ~BlankCheck() { XDestroyImage(before_); }
  BlankCheck(const BlankCheck&) = delete;
  BlankCheck& operator=(const BlankCheck&) = delete;

  // Whether the window's content is no longer blank, judged on a few lines of
  // pixels across it: near the top (a menu bar), at a half and three quarters
  // down, and down at a quarter and a half across.
  bool painted(Window w) const {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d_, w, &a) || a.map_state != IsViewable) return false;
    int sx = 0, sy = 0;
    Window child = 0;
    if (!XTranslateCoordinates(d_, w, root_, 0, 0, &sx, &sy, &child)) return false;
    // The part of the window on the screen, in window coordinates.
    const int x0 = std::max(0, -sx), y0 = std::max(0, -sy);
    const int x1 = std::min(a.width, width_ - sx), y1 = std::min(a.height, height_ - sy);
    if (x1 <= x0 || y1 <= y0) return false;

    struct Line {
      int x, y, w, h;
    };
    const int cx = (x0 + x1) / 2, qx = x0 + (x1 - x0) / 4;
    const Line lines[] = {
        {x0, std::min(y0 + 10, y1 - 1), x1 - x0, 1},
        {x0, (y0 + y1) / 2, x1 - x0, 1},
        {x0, y0 + 3 * (y1 - y0) / 4, x1 - x0, 1},
        {qx, y0, 1, y1 - y0},
        {cx, y0, 1, y1 - y0},
    };
    const unsigned long mask = 0xffffff;
    bool differs = false, uniform = true, first = true;
    unsigned long seen = 0;
    for (const Line& l : lines) {
      XImage* img = XGetImage(d_, w, l.x, l.y, l.w, l.h, AllPlanes, ZPixmap);
      if (!img) return false;
      for (int y = 0; y < l.h; ++y) {
        for (int x = 0; x < l.w; ++x) {
          const unsigned long p = XGetPixel(img, x, y) & mask;
          const unsigned long b = XGetPixel(before_, sx + l.x + x, sy + l.y + y) & mask;
          if (p != b) differs = true;
          if (first)
            seen = p, first = false;
          else if (p != seen)
            uniform = false;
        }
      }
      XDestroyImage(img);
    }
    if (!differs) return false;
    return !(uniform && (seen == 0 || seen == mask));
  }

 private:
  Display* d_;
  Window root_;
  int width_ = 0, height_ = 0;
  XImage* before_ = nullptr;
};

// The window's content as a binary PPM, to see what counted as its first paint.
void saveSnapshot(Display* d, Window w, const char* file) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, w, &a)) return;
  XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (!img) return;
  if (FILE* f = std::fopen(file, "wb")) {
    std::fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        const unsigned long p = XGetPixel(img, x, y);
        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                      static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, f);
      }
    }
    std::fclose(f);
  }
  XDestroyImage(img);
}

std::set<Window> topLevels(Display* d) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned n = 0;
  std::set<Window> out;
  if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) {
    out.insert(children, children + n);
    if (children) XFree(children);
  }
  return out;
}

std::optional<long> windowPid(Display* d, Window w, Atom netWmPid) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<long> pid;
  if (XGetWindowProperty(d, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data && type == XA_CARDINAL && format == 32 && count == 1) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

// A mapped top-level window of the child that was not there before it started.
Window findWindow(Display* d, const std::set<Window>& before, pid_t child, Atom netWmPid) {
  for (Window w : topLevels(d)) {
    if (before.count(w)) continue;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a)) continue;
    if (a.c_class != InputOutput || a.map_state != IsViewable || a.width <= 1 || a.height <= 1) continue;
    const auto pid = windowPid(d, w, netWmPid);
    if (pid && *pid != child) continue;
    return w;
  }
  return None;
}

pid_t start(const Options& o) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) fail("pipe: " + std::string(std::strerror(errno)));
  const pid_t pid = fork();
  if (pid < 0) fail("fork: " + std::string(std::strerror(errno)));
  if (pid == 0) {
    execvp(o.command[0], o.command.data());
    const int e = errno;
    [[maybe_unused]] ssize_t n = write(report[1], &e, sizeof e);
    _exit(127);
  }
  close(report[1]);
  int e = 0;
  const ssize_t n = read(report[0], &e, sizeof e);
  close(report[0]);
  if (n == static_cast<ssize_t>(sizeof e)) {
    waitpid(pid, nullptr, 0);
    fail(std::string("cannot run ") + o.command[0] + ": " + std::strerror(e));
  }
  return pid;
}

// Interrupted (Ctrl-C, a timeout): take the program down too rather than leave it running.
volatile sig_atomic_t childPid = 0;
void onInterrupt(int sig) {
  if (childPid > 0) kill(childPid, SIGKILL);
  _exit(128 + sig);
}

bool alive(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

void finish(pid_t pid) {
  kill(pid, SIGTERM);
  const double until = now() + 3.0;
  while (now() < until) {
    if (waitpid(pid, nullptr, WNOHANG) != 0) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  Display* d = XOpenDisplay(nullptr);
  if (!d) fail("cannot open the X display (is DISPLAY set?)");
  XSetErrorHandler(ignoreXErrors);
  fcntl(ConnectionNumber(d), F_SETFD, FD_CLOEXEC);
  const Atom netWmPid = XInternAtom(d, "_NET_WM_PID", False);
  const BlankCheck screen(d);
  const std::set<Window> before = topLevels(d);

  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);

  const double t0 = now();
  const pid_t pid = start(o);
  childPid = pid;

  // Start-up: poll for the window, then for its first painted content.
  const double paintDeadline = t0 + (o.paintOnly ? o.timeout : o.first);
  Window window = None;
  double mapped = -1, painted = -1;
  for (double tick = t0; now() < paintDeadline; sleepUntil(tick)) {
    tick += 0.001;
    if (!alive(pid)) fail(std::string(o.command[0]) + " ended before its window was painted");
    if (window == None) {
      window = findWindow(d, before, pid, netWmPid);
      if (window == None) continue;
      mapped = now() - t0;
    }
    if (screen.painted(window)) {
      painted = now() - t0;
      if (o.snapshot) saveSnapshot(d, window, o.snapshot);
      break;
    }
    // A window that went away again (a splash of its own, say): look for the next one.
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, window, &a) || a.map_state != IsViewable) window = None;
  }
  XCloseDisplay(d);

  auto ms = [](double s) {
    char buf[32];
    if (s < 0) return std::string("NA");
    std::snprintf(buf, sizeof buf, "%.1f", s * 1000.0);
    return std::string(buf);
  };
  if (o.paintOnly) {
    finish(pid);
    std::printf("startup_ms=%s mapped_ms=%s\n", ms(painted).c_str(), ms(mapped).c_str());
    return 0;
  }

  // CPU over the first window (from the start), then over the idle window.
  sleepUntil(t0 + o.first);
  const auto cpuFirst = cpuSeconds(pid);
  const auto switchesFirst = contextSwitches(pid);
  if (!alive(pid) || !cpuFirst || !switchesFirst) fail(std::string(o.command[0]) + " ended during the first window");
  sleepUntil(t0 + o.first + o.idle);
  const auto cpuEnd = cpuSeconds(pid);
  const auto switchesEnd = contextSwitches(pid);
  const auto hwm = peakResidentKb(pid);
  if (!alive(pid) || !cpuEnd || !switchesEnd || !hwm) fail(std::string(o.command[0]) + " ended during the idle window");
  finish(pid);

  std::printf("startup_ms=%s mapped_ms=%s cpu_first_s=%.2f cpu_idle_s=%.2f wakeups_idle=%ld hwm_kb=%ld\n",
              ms(painted).c_str(), ms(mapped).c_str(), *cpuFirst, *cpuEnd - *cpuFirst,
              wakeUpsBetween(*switchesFirst, *switchesEnd), *hwm);
  return 0;
}
