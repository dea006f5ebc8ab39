/*
 * Runs a private X display for end-to-end tests and drives the program under test inside it.
 * `XSession::start` makes a temporary folder, starts Xvfb as a `Child`, reads the display number
 * Xvfb reports, connects through Xlib, then starts openbox and waits until it frames a probe
 * window; only after that does `launch` start the program. `Child` wraps fork, exec and wait and
 * keeps the reaped wait status, and `Deadline` lengthens a wait while a child keeps using CPU
 * time. Window facts come from EWMH properties, input goes through XTest, and `grab` turns
 * root-window pixels into a packed RGB `Image`. The destructor stops the program and openbox,
 * closes the connection, stops Xvfb and removes the folder.
 */
#include "x_session.h"
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

// The test's own environment, copied whole for Xvfb and filtered by `childEnv` for openbox and the
// program.
extern char** environ;

namespace zelora::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed seconds on the steady clock, so changes to the wall clock do not affect the waits.
double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Xlib's default handlers end the process; a test must rather fail and clean up.
int onXError(Display*, XErrorEvent*) { return 0; }
// Xlib ends the process if an I/O error handler returns, so this one reports and exits with status
// 3 at once; `_Exit` runs no destructors or atexit handlers.
int onXIoError(Display*) {
  std::fprintf(stderr, "e2e: the X server went away\n");
  std::_Exit(3);  // the children die with us (PR_SET_PDEATHSIG)
}

// Reads up to 64 32-bit items of a window property. The atom is looked up with only_if_exists, so
// a name nobody has interned yields nullopt without creating it. A failed request, missing data, a
// format other than 32 or zero items also give nullopt. Xlib hands back format-32 items as C
// longs, which is why the data is read as `long`.
std::optional<std::vector<long>> cardinals(Display* dpy, Window w, const char* property) {
  const Atom atom = XInternAtom(dpy, property, True);
  if (atom == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(dpy, w, atom, 0, 64, False, AnyPropertyType, &type, &format, &count, &after, &data) !=
          Success ||
      data == nullptr) {
    return std::nullopt;
  }
  std::vector<long> out;
  if (format == 32) {
    const long* values = reinterpret_cast<const long*>(data);
    out.assign(values, values + count);
  }
  XFree(data);
  if (out.empty()) return std::nullopt;
  return out;
}

// Empty when the window has no WM_NAME.
std::string windowName(Display* dpy, Window w) {
  char* name = nullptr;
  if (!XFetchName(dpy, w, &name) || name == nullptr) return {};
  std::string out(name);
  XFree(name);
  return out;
}

}  // namespace

// --- Image -------------------------------------------------------------------

long Image::countDifferent(const Image& other, int tolerance) const {
  // Images of different sizes count as wholly different: a 10x10 against a 20x10 gives 200.
  if (w_ != other.w_ || h_ != other.h_) return long(std::max(px_.size(), other.px_.size()));
  long differ = 0;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const Rgb a = at(x, y), b = other.at(x, y);
      if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance)
        ++differ;
    }
  return differ;
}

// Fraction of this image's pixels that differ; an empty image counts as 1.0, wholly different.
double Image::differenceFrom(const Image& other, int tolerance) const {
  if (px_.empty()) return 1.0;
  return double(countDifferent(other, tolerance)) / double(px_.size());
}

// Source pixels outside this image leave the output pixel at its initial value, so `crop(-2, 0, 4,
// 1)` copies only output columns 2 and 3.
Image Image::crop(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx)
      if (contains(x + xx, y + yy)) out.px_[std::size_t(yy) * w + xx] = px_[std::size_t(y + yy) * w_ + x + xx];
  return out;
}

// Binary PPM: a text header, then three bytes per pixel, row by row from the top.
bool Image::writePpm(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  if (!out) return false;
  out << "P6\n" << w_ << ' ' << h_ << "\n255\n";
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const Rgb c = at(x, y);
      const char rgb[3] = {char(c.r), char(c.g), char(c.b)};
      out.write(rgb, 3);
    }
  return bool(out);
}

// --- Child -------------------------------------------------------------------

bool Child::start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  const std::filesystem::path& log, int inheritFd) {
  // Stops and reaps any earlier process first, so one `Child` can be started again.
  stop();
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  // A log that cannot be opened is tolerated: the child then keeps the test's own stdout and
  // stderr.
  const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  const int nullFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  // Taken before the fork so the child can tell whether the parent already died before the death
  // signal was armed.
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The child ends with the test process, however that ends.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent is already gone, no death signal will ever arrive, so the child gives up with
    // 127 instead of running on unwatched.
    if (::getppid() != parent) ::_exit(127);
    ::setpgid(0, 0);
    // The child reads from /dev/null, so it can never block on the test's terminal.
    if (nullFd >= 0) ::dup2(nullFd, 0);
    if (logFd >= 0) {
      ::dup2(logFd, 1);
      ::dup2(logFd, 2);
    }
    // Clears close-on-exec on the one descriptor meant to survive `execve` (Xvfb's pipe end);
    // every descriptor opened here is close-on-exec.
    if (inheritFd >= 0) ::fcntl(inheritFd, F_SETFD, 0);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  // The parent's copies are closed whether or not the fork worked.
  if (logFd >= 0) ::close(logFd);
  if (nullFd >= 0) ::close(nullFd);
  if (pid < 0) return false;
  pid_ = pid;
  reaped_ = false;
  status_ = 0;
  return true;
}

// Non-blocking poll. On exit it reaps the child and caches its status for `describe` and
// `waitExit`; a `waitpid` error also reads as not running.
bool Child::running() {
  if (pid_ <= 0 || reaped_) return false;
  int status = 0;
  const pid_t r = ::waitpid(pid_, &status, WNOHANG);
  if (r == pid_) {
    reaped_ = true;
    status_ = status;
    return false;
  }
  return r == 0;
}

// Sum of user and system CPU time in clock ticks from /proc; 0 when the process is gone or the
// file cannot be parsed.
long Child::cpuTicks() const {
  if (pid_ <= 0 || reaped_) return 0;
  std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Fields after the command name, which ends at the last ')': state is the
  // 3rd field, utime and stime the 14th and 15th.
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  // Skipping ')' and the space after it makes the first token field 3, which is where the loop's
  // count starts.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::atol(field.c_str());
    if (i == 15) stime = std::atol(field.c_str());
  }
  return utime + stime;
}

std::string Child::describe() {
  // `stop` resets `pid_` but leaves `reaped_` set, so a stopped child still reports how it ended.
  if (pid_ <= 0 && !reaped_) return "not started";
  if (running()) return "still running (process " + std::to_string(pid_) + ")";
  if (WIFEXITED(status_)) return "exited with status " + std::to_string(WEXITSTATUS(status_));
  if (WIFSIGNALED(status_)) {
    const int sig = WTERMSIG(status_);
    // glibc's signal abbreviation, without the SIG prefix, or null for an unknown number.
    const char* name = sigabbrev_np(sig);
    return "killed by signal " + std::to_string(sig) + " (SIG" + (name ? name : "?") + ")" +
           (WCOREDUMP(status_) ? ", core dumped" : "");
  }
  return "ended with wait status " + std::to_string(status_);
}

// --- Deadline ----------------------------------------------------------------

Deadline::Deadline(Child& busy, double seconds, double most)
    : busy_(busy),
      start_(Clock::now()),
      end_(start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))),
      most_(most),
      ticks_(busy.cpuTicks()) {}

// True once `most_` seconds have passed in total or the process has ended. At the nominal end it
// grants one more second whenever CPU ticks rose since the last check. With 3 s and ticks going
// from 50 to 80 by then, the end moves to 4 s; if ticks are still 80 at 4 s, it has passed.
bool Deadline::passed() {
  const auto now = Clock::now();
  if (secondsSince(start_) > most_ || !busy_.running()) return true;
  if (now < end_) return false;
  const long ticks = busy_.cpuTicks();
  if (ticks <= ticks_) return true;
  // The process worked since the deadline was last set: another second.
  ticks_ = ticks;
  end_ = now + std::chrono::seconds(1);
  return false;
}

// Polls every 5 ms and returns the cached wait status; nullopt on timeout or when no process was
// started.
std::optional<int> Child::waitExit(double seconds) {
  if (pid_ <= 0) return std::nullopt;
  const auto start = Clock::now();
  for (;;) {
    if (!running()) return status_;
    if (secondsSince(start) >= seconds) return std::nullopt;
    sleepMs(5);
  }
}

// SIGTERM first, two seconds' grace, then SIGKILL and a blocking wait. Resetting `pid_` makes
// later calls do nothing.
void Child::stop() {
  if (pid_ <= 0) return;
  if (running()) {
    ::kill(pid_, SIGTERM);
    if (!waitExit(2.0)) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
      reaped_ = true;
    }
  }
  pid_ = -1;
}

// --- XSession ----------------------------------------------------------------

XSession::~XSession() {
  // Clients of the X server go first and Xvfb last, with the connection closed before the server
  // stops, so a vanished server is not met through `onXIoError`.
  program_.stop();
  openbox_.stop();
  if (dpy_) {
    XCloseDisplay(dpy_);
    dpy_ = nullptr;
  }
  xvfb_.stop();
  // The `error_code` overload keeps a failed removal from throwing out of a destructor.
  if (!dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
}

// Drops every variable starting with one of these prefixes (any `QT_` one included), then points
// the child at the private display, home and runtime folder, switches off the D-Bus session bus
// and forces Qt's xcb platform.
std::vector<std::string> XSession::childEnv() const {
  static const char* const dropped[] = {"DISPLAY=",
                                        "WAYLAND_DISPLAY=",
                                        "XDG_RUNTIME_DIR=",
                                        "DBUS_SESSION_BUS_ADDRESS=",
                                        "HOME=",
                                        "XDG_CONFIG_HOME=",
                                        "XDG_CACHE_HOME=",
                                        "XDG_DATA_HOME=",
                                        "XDG_SESSION_TYPE=",
                                        "SESSION_MANAGER=",
                                        "QT_",
                                        "XAUTHORITY="};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    bool keep = true;
    for (const char* prefix : dropped)
      if (entry.rfind(prefix, 0) == 0) keep = false;
    if (keep) env.push_back(entry);
  }
  env.push_back("DISPLAY=" + displayName_);
  env.push_back("HOME=" + (dir_ / "home").string());
  env.push_back("XDG_RUNTIME_DIR=" + (dir_ / "run").string());
  env.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
  if (!scale_.empty()) env.push_back("QT_SCALE_FACTOR=" + scale_);
  env.push_back("QT_QPA_PLATFORM=xcb");
  return env;
}

bool XSession::start(std::string& error) {
  // `mkdtemp` fills in the X's in place and creates the folder with owner-only access.
  char tmpl[] = "/tmp/zelora-e2e-XXXXXX";
  if (!::mkdtemp(tmpl)) {
    error = "cannot make a private folder";
    return false;
  }
  dir_ = tmpl;
  std::filesystem::create_directories(dir_ / "home");
  std::filesystem::create_directories(dir_ / "run");
  // The XDG runtime folder must be private to its owner; Qt warns about other permissions.
  std::filesystem::permissions(dir_ / "run", std::filesystem::perms::owner_all);

  // Xvfb picks a free display itself and writes its number to the pipe.
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    error = "pipe failed";
    return false;
  }
  // Xvfb writes its display number to the descriptor given by number; 24-bit depth and no TCP
  // listener.
  const std::vector<std::string> xvfbArgs = {
      ZELORA_XVFB, "-displayfd", std::to_string(fds[1]),
      "-screen",   "0",          std::to_string(screenW_) + "x" + std::to_string(screenH_) + "x24",
      "-nolisten", "tcp"};
  // Xvfb alone gets the environment unchanged.
  std::vector<std::string> baseEnv;
  for (char** e = environ; *e; ++e) baseEnv.emplace_back(*e);
  const bool started = xvfb_.start(xvfbArgs, baseEnv, dir_ / "xvfb.log", fds[1]);
  ::close(fds[1]);
  if (!started) {
    ::close(fds[0]);
    error = "cannot start Xvfb";
    return false;
  }
  std::string number;
  const auto t0 = Clock::now();
  // Up to 15 s, ending at a newline, on end of file or error, or when Xvfb exits.
  while (secondsSince(t0) < 15.0) {
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 100) > 0) {
      char buf[32];
      const ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, std::size_t(n));
      if (number.find('\n') != std::string::npos) break;
    }
    if (!xvfb_.running()) break;
  }
  ::close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
  if (number.empty()) {
    error = "Xvfb did not report a display";
    return false;
  }
  // A report of "1\n" gives ":1".
  displayName_ = ":" + number;

  // Installed before the first connection so no X failure can take Xlib's default exit path.
  XSetErrorHandler(onXError);
  XSetIOErrorHandler(onXIoError);
  // About five seconds of retries, 50 ms apart, while Xvfb starts accepting connections.
  for (int i = 0; i < 100 && !dpy_; ++i) {
    dpy_ = XOpenDisplay(displayName_.c_str());
    if (!dpy_) sleepMs(50);
  }
  if (!dpy_) {
    error = "cannot open display " + displayName_;
    return false;
  }
  int ev, er, major, minor;
  // `moveTo`, `button` and `keys` all go through XTest.
  if (!XTestQueryExtension(dpy_, &ev, &er, &major, &minor)) {
    error = "the X server has no XTest";
    return false;
  }

  // openbox gets the filtered environment and no session manager.
  if (!openbox_.start({ZELORA_OPENBOX, "--sm-disable"}, childEnv(), dir_ / "openbox.log")) {
    error = "cannot start openbox";
    return false;
  }
  // The window manager names its check window on the root early in its
  // start-up, while a window mapped before it is done may be left unmapped
  // and unmanaged for good. It is up once it frames a window of the test's
  // own: mapped again every second until it does.
  const Window probe = XCreateSimpleWindow(dpy_, DefaultRootWindow(dpy_), 0, 0, 64, 48, 0, 0, 0xffffff);
  XStoreName(dpy_, probe, "window manager probe");
  const auto t1 = Clock::now();
  // Set an hour back so the first remap is not held back by the one-second spacing.
  auto mapped = Clock::now() - std::chrono::hours(1);
  while (!cardinals(dpy_, probe, "_NET_FRAME_EXTENTS")) {
    if (secondsSince(t1) > 30.0 || !openbox_.running()) {
      error = "openbox did not come up: it frames no window";
      return false;
    }
    // Remaps only once the window manager's check window is named on the root, and at most once a
    // second.
    if (secondsSince(mapped) > 1.0 && cardinals(dpy_, DefaultRootWindow(dpy_), "_NET_SUPPORTING_WM_CHECK")) {
      XUnmapWindow(dpy_, probe);
      XMapWindow(dpy_, probe);
      XSync(dpy_, False);
      mapped = Clock::now();
    }
    sleepMs(20);
  }
  XDestroyWindow(dpy_, probe);
  XSync(dpy_, False);
  return true;
}

// Refuses while an earlier run lives. The old log is deleted so `programLog` shows only this run.
bool XSession::launch(const std::string& program, std::string& error) {
  if (program_.running()) {
    error = "the program is still running";
    return false;
  }
  ++runs_;
  std::filesystem::remove(dir_ / "program.log");
  if (!program_.start({program}, childEnv(), dir_ / "program.log")) {
    error = "cannot start " + program;
    return false;
  }
  return true;
}

std::string XSession::report() {
  std::ostringstream o;
  o << "The program " << program_.describe() << ". Its output:\n"
    << programLog() << "\nThe X server's window tree:\n"
    << (dpy_ ? windowTree() : "(no connection to the X server)\n");
  return o.str();
}

// Depth-first dump of the whole window tree, two spaces per level, at most 300 lines, each with
// id, name, size, root position, map state and owning process.
std::string XSession::windowTree() {
  XSync(dpy_, False);
  std::ostringstream o;
  int lines = 0;
  const std::function<void(Window, int)> walk = [&](Window w, int depth) {
    if (++lines > 300) return;
    XWindowAttributes a{};
    const bool known = XGetWindowAttributes(dpy_, w, &a);
    int rx = 0, ry = 0;
    Window child;
    // The window's origin in root coordinates.
    XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, &rx, &ry, &child);
    o << std::string(std::size_t(depth) * 2, ' ') << "0x" << std::hex << w << std::dec;
    if (const std::string name = windowName(dpy_, w); !name.empty()) o << " \"" << name << "\"";
    if (known)
      o << " " << a.width << "x" << a.height << " at (" << rx << ", " << ry << ")"
        << (a.map_state == IsViewable   ? " viewable"
            : a.map_state == IsUnmapped ? " unmapped"
                                        : " unviewable")
        << (a.override_redirect ? " override-redirect" : "");
    if (const auto owner = cardinals(dpy_, w, "_NET_WM_PID")) o << " pid " << owner->front();
    o << "\n";
    Window root, parent;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(dpy_, w, &root, &parent, &children, &n)) {
      for (unsigned int i = 0; i < n; ++i) walk(children[i], depth + 1);
      if (children) XFree(children);
    }
  };
  walk(DefaultRootWindow(dpy_), 0);
  if (lines > 300) o << "(" << lines - 300 << " more windows left out)\n";
  return o.str();
}

std::string XSession::programLog() const {
  std::ifstream in(dir_ / "program.log");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Only a viewable window is described. Width and height are the client's own; x and y give its
// origin on the root. EWMH orders the extents left, right, top, bottom. Size limits count only
// when both minimum and maximum are set.
std::optional<WindowBox> XSession::describe(Window client) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy_, client, &a) || a.map_state != IsViewable) return std::nullopt;
  WindowBox box;
  box.client = client;
  box.name = windowName(dpy_, client);
  box.width = a.width;
  box.height = a.height;
  Window child;
  if (!XTranslateCoordinates(dpy_, client, DefaultRootWindow(dpy_), 0, 0, &box.x, &box.y, &child)) return std::nullopt;
  if (auto ext = cardinals(dpy_, client, "_NET_FRAME_EXTENTS"); ext && ext->size() >= 4) {
    box.frameLeft = (*ext)[0];
    box.frameRight = (*ext)[1];
    box.frameTop = (*ext)[2];
    box.frameBottom = (*ext)[3];
    box.haveExtents = true;
  }
  XSizeHints hints{};
  long supplied = 0;
  if (XGetWMNormalHints(dpy_, client, &hints, &supplied) && (hints.flags & PMinSize) && (hints.flags & PMaxSize)) {
    box.minW = hints.min_width;
    box.minH = hints.min_height;
    box.maxW = hints.max_width;
    box.maxH = hints.max_height;
    box.haveMinMax = true;
  }
  return box;
}

// Each pass searches the whole tree for the first viewable window whose `_NET_WM_PID` is `pid`,
// then sleeps 30 ms; the deadline stretches while the program uses CPU.
std::optional<WindowBox> XSession::findWindowOf(pid_t pid, double timeout) {
  // The program works its way to its window: the wait lasts while it does.
  Deadline deadline(program_, timeout);
  for (;;) {
    XSync(dpy_, False);
    std::vector<Window> todo{DefaultRootWindow(dpy_)};
    while (!todo.empty()) {
      const Window w = todo.back();
      todo.pop_back();
      if (const auto owner = cardinals(dpy_, w, "_NET_WM_PID"); owner && !owner->empty() && owner->front() == pid) {
        if (auto box = describe(w)) return box;
      }
      Window root, parent;
      Window* children = nullptr;
      unsigned int n = 0;
      if (XQueryTree(dpy_, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n; ++i) todo.push_back(children[i]);
        if (children) XFree(children);
      }
    }
    if (deadline.passed()) return std::nullopt;
    sleepMs(30);
  }
}

// A focusable plain window; a frame extents property is taken as the sign that openbox manages it.
std::optional<Window> XSession::openOtherWindow(double timeout) {
  const Window w = XCreateSimpleWindow(dpy_, DefaultRootWindow(dpy_), 0, 0, 200, 150, 0, 0, 0xffffff);
  XStoreName(dpy_, w, "another program");
  XWMHints hints{};
  hints.flags = InputHint;
  hints.input = True;  // takes the keyboard focus when activated
  XSetWMHints(dpy_, w, &hints);
  XMapWindow(dpy_, w);
  const auto t0 = Clock::now();
  while (!cardinals(dpy_, w, "_NET_FRAME_EXTENTS")) {
    if (secondsSince(t0) > timeout) return std::nullopt;
    sleepMs(20);
  }
  return w;
}

// Window 0 when the property is missing.
Window XSession::activeWindow() {
  XSync(dpy_, False);
  const auto active = cardinals(dpy_, DefaultRootWindow(dpy_), "_NET_ACTIVE_WINDOW");
  return active ? Window(active->front()) : Window(0);
}

namespace {

// A request to the window manager, as pagers and task bars send them.
void askWindowManager(Display* dpy, Window client, const char* message, std::initializer_list<long> data) {
  // Zero-initialised so the data slots left unset go out as 0.
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = client;
  e.xclient.message_type = XInternAtom(dpy, message, False);
  e.xclient.format = 32;
  int i = 0;
  for (long d : data) e.xclient.data.l[i++] = d;
  // EWMH requests are client messages sent to the root window with these masks, where the window
  // manager listens.
  XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(dpy);
}

}  // namespace

// Data slots: 1 adds the state, then the shaded atom, no second state, and source 2 for a pager.
void XSession::shade(Window client) {
  const long add = 1, fromPager = 2;
  askWindowManager(dpy_, client, "_NET_WM_STATE",
                   {add, long(XInternAtom(dpy_, "_NET_WM_STATE_SHADED", False)), 0, fromPager});
}

// Source 0 gives no source indication; `other` is an optional second state changed together with
// the first.
void XSession::addState(Window client, const char* state, const char* other) {
  const long add = 1, noSource = 0;
  askWindowManager(
      dpy_, client, "_NET_WM_STATE",
      {add, long(XInternAtom(dpy_, state, False)), other ? long(XInternAtom(dpy_, other, False)) : 0L, noSource});
}

bool XSession::hasState(Window client, const char* state) {
  XSync(dpy_, False);
  const long wanted = long(XInternAtom(dpy_, state, False));
  for (long s : cardinals(dpy_, client, "_NET_WM_STATE").value_or(std::vector<long>{}))
    if (s == wanted) return true;
  return false;
}

// Asks for activation as a pager would, then polls `_NET_ACTIVE_WINDOW` every 20 ms until it names
// `client` or `timeout` passes.
bool XSession::activate(Window client, double timeout) {
  const long fromPager = 2;
  askWindowManager(dpy_, client, "_NET_ACTIVE_WINDOW", {fromPager, CurrentTime});
  const auto t0 = Clock::now();
  while (activeWindow() != client) {
    if (secondsSince(t0) > timeout) return false;
    sleepMs(20);
  }
  return true;
}

// Converts each allowed-action atom to its name; atoms with no name are skipped.
std::vector<std::string> XSession::allowedActions(Window client) {
  XSync(dpy_, False);
  std::vector<std::string> names;
  for (long atom : cardinals(dpy_, client, "_NET_WM_ALLOWED_ACTIONS").value_or(std::vector<long>{})) {
    if (char* name = XGetAtomName(dpy_, Atom(atom))) {
      names.emplace_back(name);
      XFree(name);
    }
  }
  return names;
}

// Empty when the property is missing or not 32-bit.
std::vector<long> XSession::property32(Window client, const char* name) {
  XSync(dpy_, False);
  return cardinals(dpy_, client, name).value_or(std::vector<long>{});
}

// True when a top-level window is override-redirect, viewable and larger than 8x8, the way menus
// and tooltips are mapped.
bool XSession::popupShown() {
  XSync(dpy_, False);
  Window root, parent;
  Window* children = nullptr;
  unsigned int n = 0;
  bool shown = false;
  if (XQueryTree(dpy_, DefaultRootWindow(dpy_), &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n && !shown; ++i) {
      XWindowAttributes a;
      shown = XGetWindowAttributes(dpy_, children[i], &a) && a.override_redirect && a.map_state == IsViewable &&
              a.width > 8 && a.height > 8;
    }
    if (children) XFree(children);
  }
  return shown;
}

// Root coordinates; `XSync` makes the motion reach the server before the next step.
void XSession::moveTo(int x, int y) {
  XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), x, y, CurrentTime);
  XSync(dpy_, False);
}

void XSession::button(int xButton, bool down) {
  XTestFakeButtonEvent(dpy_, unsigned(xButton), down ? True : False, CurrentTime);
  XSync(dpy_, False);
}

// Clicks are spaced at least `kClickGap` seconds apart, and the button is held `kHoldMs`
// milliseconds.
void XSession::click(int x, int y, int xButton) {
  // Like a hand on a mouse: clicks some way apart, the button held a moment.
  // (Under openbox, presses in a burst a few milliseconds apart can be lost
  // on their way to the client.)
  const auto since = std::chrono::duration<double>(Clock::now() - lastClick_).count();
  if (since < kClickGap) std::this_thread::sleep_for(std::chrono::duration<double>(kClickGap - since));
  moveTo(x, y);
  button(xButton, true);
  sleepMs(kHoldMs);
  button(xButton, false);
  lastClick_ = Clock::now();
}

// All keys go down in order and come up in reverse, so {Alt, F4} acts as F4 pressed with Alt held.
void XSession::keys(const std::vector<unsigned long>& keysyms) {
  std::vector<KeyCode> codes;
  for (unsigned long ks : keysyms) codes.push_back(XKeysymToKeycode(dpy_, KeySym(ks)));
  for (KeyCode c : codes) XTestFakeKeyEvent(dpy_, c, True, CurrentTime);
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) XTestFakeKeyEvent(dpy_, *it, False, CurrentTime);
  XSync(dpy_, False);
}

// Reads a root-window rectangle; if the read fails, the image comes back as `Image` constructed
// it. Each channel is shifted down by its mask's lowest set bit (0xff0000 gives 16) and kept to 8
// bits.
Image XSession::grab(int x, int y, int w, int h) {
  Image out(w, h);
  XImage* img = XGetImage(dpy_, DefaultRootWindow(dpy_), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
  if (!img) return out;
  const auto shiftOf = [](unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      ++s;
    }
    return s;
  };
  const int rs = shiftOf(img->red_mask), gs = shiftOf(img->green_mask), bs = shiftOf(img->blue_mask);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      const unsigned long p = XGetPixel(img, xx, yy);
      const std::uint32_t r = std::uint32_t((p & img->red_mask) >> rs) & 0xff;
      const std::uint32_t g = std::uint32_t((p & img->green_mask) >> gs) & 0xff;
      const std::uint32_t b = std::uint32_t((p & img->blue_mask) >> bs) & 0xff;
      out.set(xx, yy, r << 16 | g << 8 | b);
    }
  XDestroyImage(img);
  return out;
}

}  // namespace zelora::e2e
