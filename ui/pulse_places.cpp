/*
 * Works out, from the environment and the files present, whether libpulse will find no cookie and
 * which server address to name. The testable overload takes the variable lookup, the file test and
 * the user id as functions. The other passes getenv, stat and getuid, with HOME taken from the
 * user's passwd entry when the variable is unset or empty.
 */
#include "pulse_places.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace zelora::ui {

namespace {

bool set(const char* value) { return value && *value; }

// libpulse's own places for the cookie: the one it writes, and an older one it
// only reads.
bool cookieExists(const std::function<const char*(const char*)>& env,
                  const std::function<bool(const std::string&)>& exists) {
  const char* config = env("XDG_CONFIG_HOME");
  const char* home = env("HOME");
  if (set(config) && exists(std::string(config) + "/pulse/cookie")) return true;
  if (!set(home)) return false;
  // The ~/.config place counts only when XDG_CONFIG_HOME is unset, as that variable takes its
  // place.
  if (!set(config) && exists(std::string(home) + "/.config/pulse/cookie")) return true;
  return exists(std::string(home) + "/.pulse-cookie");
}

}  // namespace

PulsePlaces pulsePlaces(const std::function<const char*(const char*)>& env,
                        const std::function<bool(const std::string&)>& exists, unsigned uid) {
  PulsePlaces places;
  places.noCookie = !set(env("PULSE_COOKIE")) && !cookieExists(env, exists);

  const char* runtime = env("XDG_RUNTIME_DIR");
  // Here server is set to the empty string, not a list of sockets.
  if (set(env("PULSE_SERVER")) || (set(runtime) && exists(std::string(runtime) + "/pulse"))) {
    places.server = std::string();
    return places;
  }
  std::string list;
  // Without XDG_RUNTIME_DIR the uid builds the path: uid 1000 gives /run/user/1000/pulse/native.
  const std::string user = (set(runtime) ? std::string(runtime) : "/run/user/" + std::to_string(uid)) + "/pulse/native";
  for (const std::string& socket : {user, std::string("/var/run/pulse/native")}) {
    if (!exists(socket)) continue;
    if (!list.empty()) list += ' ';
    list += "unix:" + socket;
  }
  // When neither socket exists, server stays unset, unlike the empty string above.
  if (!list.empty()) places.server = list;
  return places;
}

PulsePlaces pulsePlaces() {
  // HOME as libpulse takes it: the variable, else the user's entry.
  const char* home = std::getenv("HOME");
  std::string passwdHome;
  if (!set(home)) {
    if (const passwd* entry = ::getpwuid(::getuid())) passwdHome = entry->pw_dir ? entry->pw_dir : "";
  }
  const auto env = [&](const char* name) -> const char* {
    // A failed passwd lookup leaves an empty string, which set() treats as unset.
    if (std::string_view(name) == "HOME" && !set(home)) return passwdHome.c_str();
    return std::getenv(name);
  };
  const auto exists = [](const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
  };
  return pulsePlaces(env, exists, ::getuid());
}

}  // namespace zelora::ui
