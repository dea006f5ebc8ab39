// Where the card sound's player looks for a sound server, chosen so that the
// PulseAudio client library makes no file or folder of its own.
//
// Left to itself, libpulse makes the folder $XDG_RUNTIME_DIR/pulse when no
// server has made it; with XDG_RUNTIME_DIR unset it makes ~/.config/pulse, a
// link in it and a folder /tmp/pulse-* (and then misses the user's server in
// /run/user/UID); and with no cookie file anywhere it writes a new
// ~/.config/pulse/cookie. So the library's own search is left to it only when
// PULSE_SERVER names a server or the user's runtime folder has a pulse folder
// already; otherwise the player names the sockets that exist itself. A server
// of the user's own takes the client by its credentials on the local socket
// and needs no cookie.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zelora::ui {

struct PulsePlaces {
  // The server list to hand to pa_context_connect(): empty for libpulse's own
  // choice (PULSE_SERVER, client.conf, the X11 root window, the user's socket),
  // else the sockets found (the user's in $XDG_RUNTIME_DIR/pulse or, with that
  // unset, /run/user/UID/pulse; the system-wide one); nothing at all when there
  // is no server to try.
  std::optional<std::string> server;
  // Whether no cookie file exists that libpulse could read, so that it would
  // write one; then it is given /dev/zero, the all-zero cookie it sends when it
  // has none, which writes nothing.
  bool noCookie = false;
};

// `env` reads an environment variable (nullptr when unset); `exists` says
// whether a path exists, `uid` is the user's.
PulsePlaces pulsePlaces(const std::function<const char*(const char*)>& env,
                        const std::function<bool(const std::string&)>& exists, unsigned uid);

// The same for this process.
PulsePlaces pulsePlaces();

}  // namespace zelora::ui
