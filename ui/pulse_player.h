// One sound played through the PulseAudio client library (which PipeWire
// desktops serve as well), for the card sound's module.
//
// All players share one connection to the sound server, on one thread of
// libpulse's, made when the first player finds a server; a connection that the server has
// dropped is made anew by the next player. Each player keeps a playback stream
// open, paused between sounds, and hands it the whole sound at once on every
// play, so that the sound starts with the next period of the server, replacing
// whatever of it was still playing. No server, or a server gone, leaves the
// player silent; nothing here ever waits for the server.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zelora::ui {

struct PcmFormat {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;  // 8 (unsigned), 16, 24 or 32 (signed, little-endian)
};

class PulsePlayer {
 public:
  PulsePlayer(std::vector<char> samples, PcmFormat format);
  ~PulsePlayer();
  PulsePlayer(const PulsePlayer&) = delete;
  PulsePlayer& operator=(const PulsePlayer&) = delete;

  // Plays the sound from its start and returns at once. A play asked for while
  // the stream is still being set up starts as soon as it is ready.
  void play();

  struct State;  // the part the server's thread works on

 private:
  std::unique_ptr<State> state_;
};

}  // namespace zelora::ui
