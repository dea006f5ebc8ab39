#include "x11_window.h"

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace zelora::ui::x11 {

namespace {

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// The window's id on the server, once it has one.
std::optional<xcb_window_t> windowOf(const QWidget& w) {
  if (!w.windowHandle() || !w.windowHandle()->handle()) return std::nullopt;
  return static_cast<xcb_window_t>(w.winId());
}

// The atoms this file uses.
enum class Name { MotifWmHints, FrameExtents, MoveResize, WmState, Shaded, FullScreen, MaximizedVert, MaximizedHorz };
constexpr std::array<const char*, 8> kNames = {
    "_MOTIF_WM_HINTS",      "_NET_FRAME_EXTENTS",       "_NET_MOVERESIZE_WINDOW",       "_NET_WM_STATE",
    "_NET_WM_STATE_SHADED", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"};

// The atoms are asked for all at once, as soon as the connection is known,
// and their replies read when the first one is needed: a single round trip to
// the server in all, hidden behind the making of the window. (Asked for one
// at a time they took a round trip each, ten of them before the first paint.)
class Atoms {
 public:
  void request(xcb_connection_t* c) {
    if (c == connection_) return;
    connection_ = c;
    received_ = false;
    for (std::size_t i = 0; i < kNames.size(); ++i)
      cookies_[i] = xcb_intern_atom(c, 0, std::uint16_t(std::strlen(kNames[i])), kNames[i]);
  }

  xcb_atom_t operator()(xcb_connection_t* c, Name name) {
    request(c);
    if (!received_) {
      for (std::size_t i = 0; i < kNames.size(); ++i) {
        Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookies_[i], nullptr));
        atoms_[i] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
      }
      received_ = true;
    }
    return atoms_[std::size_t(name)];
  }

 private:
  xcb_connection_t* connection_ = nullptr;
  bool received_ = false;
  std::array<xcb_intern_atom_cookie_t, kNames.size()> cookies_{};
  std::array<xcb_atom_t, kNames.size()> atoms_{};
};

// Used on the window's thread only.
Atoms atom;

// A property of 32-bit values, as many as there are up to `most`.
std::vector<std::uint32_t> property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type,
                                      std::uint32_t most) {
  Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, most), nullptr));
  if (!r || r->format != 32) return {};
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
  return {v, v + xcb_get_property_value_length(r.get()) / 4};
}

// The window manager hints (as Motif defined them): flags, functions,
// decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFuncAll = 1u << 0;
constexpr std::uint32_t kFuncMinimize = 1u << 3;
constexpr std::uint32_t kFuncClose = 1u << 5;
constexpr std::uint32_t kDecorAll = 1u << 0;
constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kDecorTitle = 1u << 3;
constexpr std::uint32_t kDecorMenu = 1u << 4;
constexpr std::uint32_t kDecorMinimize = 1u << 5;
constexpr std::uint32_t kFixedFunctions = kFuncMinimize | kFuncClose;

}  // namespace

std::optional<QMargins> frameExtents(const QWidget& window) {
  xcb_connection_t* c = connection();
  const auto w = windowOf(window);
  if (!c || !w) return std::nullopt;
  const xcb_atom_t extents = atom(c, Name::FrameExtents);
  if (extents == XCB_ATOM_NONE) return std::nullopt;
  const auto v = property32(c, *w, extents, XCB_ATOM_CARDINAL, 4);
  if (v.size() != 4) return std::nullopt;
  return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, top, right, bottom
}

std::optional<QRect> innerBox(const QWidget& window) {
  xcb_connection_t* c = connection();
  const auto w = windowOf(window);
  if (!c || !w) return std::nullopt;
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, *w), nullptr));
  if (!g) return std::nullopt;
  Reply<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, *w, g->root, 0, 0), nullptr));
  if (!at) return std::nullopt;
  return QRect(at->dst_x, at->dst_y, g->width, g->height);
}

std::optional<QRect> screenBox(const QWidget& window) {
  xcb_connection_t* c = connection();
  const auto w = windowOf(window);
  if (!c || !w || QGuiApplication::screens().size() != 1) return std::nullopt;
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, *w), nullptr));
  if (!g) return std::nullopt;
  Reply<xcb_get_geometry_reply_t> root(xcb_get_geometry_reply(c, xcb_get_geometry(c, g->root), nullptr));
  if (!root) return std::nullopt;
  return QRect(0, 0, root->width, root->height);
}

bool moveInner(const QWidget& window, QPoint place) {
  xcb_connection_t* c = connection();
  const auto w = windowOf(window);
  if (!c || !w) return false;
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, *w), nullptr));
  const xcb_atom_t moveResize = atom(c, Name::MoveResize);
  if (!g || moveResize == XCB_ATOM_NONE) return false;
  // Asked of the window manager with static gravity, which places the window
  // itself rather than its frame, whatever gravity the window's hints name.
  constexpr std::uint32_t kStaticGravity = 10, kX = 1u << 8, kY = 1u << 9, kFromApplication = 1u << 12;
  xcb_client_message_event_t move{};
  move.response_type = XCB_CLIENT_MESSAGE;
  move.format = 32;
  move.window = *w;
  move.type = moveResize;
  move.data.data32[0] = kStaticGravity | kX | kY | kFromApplication;
  move.data.data32[1] = std::uint32_t(place.x());
  move.data.data32[2] = std::uint32_t(place.y());
  xcb_send_event(c, 0, g->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&move));
  xcb_flush(c);
  return true;
}

FixedWindow::FixedWindow(QWidget& window) : window_(window) {
  if (xcb_connection_t* c = connection()) {
    atom.request(c);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
}

FixedWindow::~FixedWindow() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void FixedWindow::apply() {
  xcb_connection_t* c = connection();
  const auto w = windowOf(window_);
  if (!c || !w) return;
  const xcb_atom_t hintsAtom = atom(c, Name::MotifWmHints);
  if (hintsAtom == XCB_ATOM_NONE) return;
  auto v = property32(c, *w, hintsAtom, hintsAtom, 5);
  std::array<std::uint32_t, 5> hints{};
  std::copy_n(v.begin(), std::min<std::size_t>(v.size(), 5), hints.begin());
  if (hints[0] & kHintsFunctions && hints[1] == kFixedFunctions) return;  // already so: nothing to write
  hints[0] |= kHintsFunctions;
  hints[1] = kFixedFunctions;
  if (!(hints[0] & kHintsDecorations)) {
    hints[0] |= kHintsDecorations;
    hints[2] = kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize;
  } else if (hints[2] & kDecorAll) {
    hints[2] = kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize;
  }
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, *w, hintsAtom, hintsAtom, 32, 5, hints.data());
  xcb_flush(c);
}

bool FixedWindow::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
  const auto w = windowOf(window_);
  xcb_connection_t* c = connection();
  if (!c || !w || notify->window != *w || notify->state != XCB_PROPERTY_NEW_VALUE) return false;

  const xcb_atom_t hintsAtom = atom(c, Name::MotifWmHints);
  const xcb_atom_t stateAtom = atom(c, Name::WmState);
  // States that would take the window from its size and place: rolled up to
  // its title bar, made full-screen, maximised either way.
  const std::array<xcb_atom_t, 4> undone = {atom(c, Name::Shaded), atom(c, Name::FullScreen),
                                            atom(c, Name::MaximizedVert), atom(c, Name::MaximizedHorz)};
  if (notify->atom == hintsAtom) {
    apply();  // Qt wrote its own: write ours over them again
  } else if (notify->atom == stateAtom) {
    const auto states = property32(c, *w, stateAtom, XCB_ATOM_ATOM, 64);
    std::vector<xcb_atom_t> found;
    for (const xcb_atom_t state : undone)
      if (state != XCB_ATOM_NONE && std::find(states.begin(), states.end(), state) != states.end())
        found.push_back(state);
    if (found.empty()) return false;
    // Ask the window manager to take them away again, two to a request; it
    // gives the window back the size and place it had.
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, *w), nullptr));
    if (!g) return false;
    for (std::size_t i = 0; i < found.size(); i += 2) {
      xcb_client_message_event_t remove{};
      remove.response_type = XCB_CLIENT_MESSAGE;
      remove.format = 32;
      remove.window = *w;
      remove.type = stateAtom;
      remove.data.data32[0] = 0;  // remove
      remove.data.data32[1] = found[i];
      remove.data.data32[2] = i + 1 < found.size() ? found[i + 1] : 0;
      remove.data.data32[3] = 1;  // from an application
      xcb_send_event(c, 0, g->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                     reinterpret_cast<const char*>(&remove));
    }
    xcb_flush(c);
  }
  return false;
}

}  // namespace zelora::ui::x11
