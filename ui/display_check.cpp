#include "display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace zelora::ui {

namespace {

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The names of `platforms` without their options. (No string stream: the
// first one would build the C++ locale, some 100 KiB of pages of libstdc++
// that nothing else in the program touches.)
std::vector<std::string> names(std::string_view platforms) {
  std::vector<std::string> out;
  while (!platforms.empty()) {
    const std::size_t end = platforms.find(';');
    const std::string_view item = platforms.substr(0, end);
    const std::string_view name = item.substr(0, item.find(':'));
    if (!name.empty()) out.emplace_back(name);
    if (end == std::string_view::npos) break;
    platforms.remove_prefix(end + 1);
  }
  return out;
}

// The connection that found the X server answering, held until Qt has its
// own (see letGoOfDisplay()).
xcb_connection_t* held = nullptr;

// X11: the server named by DISPLAY accepts a connection (and its
// authorisation).
std::optional<std::string> x11Problem() {
  const std::string display = env("DISPLAY");
  if (display.empty()) return "no X display is set (DISPLAY is empty or unset)";
  xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
  const int error = xcb_connection_has_error(c);
  if (error == 0) {
    letGoOfDisplay();
    held = c;
    return std::nullopt;
  }
  xcb_disconnect(c);
  if (error == XCB_CONN_CLOSED_PARSE_ERR) return "the X display \"" + display + "\" is not a display name";
  if (error == XCB_CONN_CLOSED_INVALID_SCREEN) return "the X display " + display + " has no such screen";
  return "cannot connect to the X display " + display + " (no X server answers there, or it refuses this user)";
}

// Wayland: a compositor listens on the socket that WAYLAND_DISPLAY names
// (wayland-0 unless told), in XDG_RUNTIME_DIR unless the name is a path.
std::optional<std::string> waylandProblem() {
  std::string socketName = env("WAYLAND_DISPLAY");
  if (socketName.empty()) socketName = "wayland-0";
  std::string path = socketName;
  if (socketName.front() != '/') {
    const std::string runtime = env("XDG_RUNTIME_DIR");
    if (runtime.empty()) return "no Wayland display: XDG_RUNTIME_DIR is not set, so " + socketName + " cannot be found";
    path = runtime + "/" + socketName;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return "the Wayland display " + path + " is not a usable socket name";
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return "cannot open a socket for the Wayland display " + path;
  const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  const int why = errno;
  ::close(fd);
  if (connected) return std::nullopt;
  return "cannot connect to the Wayland display " + path + " (" + std::strerror(why) + ")";
}

}  // namespace

std::string platformsToTry() {
  const std::string chosen = env("QT_QPA_PLATFORM");
  return chosen.empty() ? "xcb" : chosen;
}

std::optional<std::string> displayProblem() {
  std::optional<std::string> first;
  for (const std::string& name : names(platformsToTry())) {
    std::optional<std::string> problem;
    if (name == "xcb")
      problem = x11Problem();
    else if (name == "wayland" || name.rfind("wayland-", 0) == 0)
      problem = waylandProblem();
    else
      return std::nullopt;  // a platform of Qt's own that needs no display server, or one not checked here
    if (!problem) return std::nullopt;
    if (!first) first = problem;
  }
  return first;
}

void letGoOfDisplay() {
  if (held) xcb_disconnect(held);
  held = nullptr;
}

}  // namespace zelora::ui
