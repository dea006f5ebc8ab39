#include "pulse_player.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

#include "pulse_places.h"

namespace zelora::ui {

namespace {

// How much sound the server is asked to keep ahead of the speaker: little
// enough that a click is heard with the press even on a server that cannot
// take back what it has mixed ahead already.
constexpr pa_usec_t kAheadUs = 40 * PA_USEC_PER_MSEC;
// A stream is paused this long after its sound has been played out, so that
// the server lets the sound device rest; the margin covers what the device
// still holds.
constexpr pa_usec_t kPauseAfterUs = 500 * PA_USEC_PER_MSEC;

// The mainloop's lock, held over every call into libpulse from outside its
// thread (the callbacks on its thread hold it already).
class Locked {
 public:
  explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) {
    if (loop_) pa_threaded_mainloop_lock(loop_);
  }
  ~Locked() {
    if (loop_) pa_threaded_mainloop_unlock(loop_);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  pa_threaded_mainloop* loop_;
};

void done(pa_operation* operation) {
  if (operation) pa_operation_unref(operation);
}

}  // namespace

struct PulsePlayer::State {
  std::vector<char> samples;
  pa_sample_spec layout{};  // the samples' format, rate and channels
  pa_channel_map map{};
  pa_stream* stream = nullptr;
  pa_time_event* pause = nullptr;
  std::size_t written = 0;  // of the sound now playing, bytes handed to the server
  bool corked = true;
  bool pending = false;  // a play asked for before the stream was ready

  bool ready() const { return stream && pa_stream_get_state(stream) == PA_STREAM_READY; }
  void connect(pa_context* context);
  void start();
  void write(std::size_t bytes, pa_seek_mode_t seek);
  void drop();
  void pauseLater(pa_context* context);

  static void onStreamState(pa_stream* stream, void* self);
  static void onWritable(pa_stream* stream, std::size_t bytes, void* self);
  static void onPause(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self);
};

namespace {

// The one connection to the sound server, and the thread that serves it.
class Link {
 public:
  static Link& instance() {
    static Link link;
    return link;
  }

  pa_threaded_mainloop* loop() const { return loop_; }

  // With the lock held: the context, made anew when there is none or the
  // server has dropped it; nullptr while no server can be tried.
  pa_context* context();

  void add(PulsePlayer::State* player) { players_.push_back(player); }
  void remove(PulsePlayer::State* player) { std::erase(players_, player); }

 private:
  Link() {
    loop_ = pa_threaded_mainloop_new();
    if (loop_) pa_threaded_mainloop_set_name(loop_, "zelora-sound");
  }

  ~Link() {
    if (!loop_) return;
    {
      Locked locked(loop_);
      forget();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
  }

  // The thread starts with the first server to try: without one there is
  // nothing for it to do.
  bool running() {
    if (!running_) running_ = pa_threaded_mainloop_start(loop_) == 0;
    return running_;
  }

  void forget() {
    if (!context_) return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }

  static void onContextState(pa_context* context, void* self) {
    auto* link = static_cast<Link*>(self);
    switch (pa_context_get_state(context)) {
      case PA_CONTEXT_READY:
        for (PulsePlayer::State* player : link->players_)
          if (!player->stream) player->connect(context);
        break;
      case PA_CONTEXT_FAILED:
      case PA_CONTEXT_TERMINATED:
        for (PulsePlayer::State* player : link->players_) player->drop();
        break;
      default:
        break;
    }
  }

  pa_threaded_mainloop* loop_ = nullptr;
  bool running_ = false;
  pa_context* context_ = nullptr;
  std::vector<PulsePlayer::State*> players_;
};

pa_context* Link::context() {
  if (!loop_) return nullptr;
  if (context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) return context_;
  forget();

  const PulsePlaces places = pulsePlaces();
  if (!places.server || !running()) return nullptr;
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zelora");
  pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "example.brivandi.Zelora");
  pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "zelora");
  context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Zelora", properties);
  pa_proplist_free(properties);
  if (!context_) return nullptr;
  if (places.noCookie) pa_context_load_cookie_from_file(context_, "/dev/zero");
  pa_context_set_state_callback(context_, &Link::onContextState, this);
  // Never start a sound server: a game has no business doing so, and the
  // server would keep files of its own.
  const char* server = places.server->empty() ? nullptr : places.server->c_str();
  if (pa_context_connect(context_, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) forget();
  return context_;
}

}  // namespace

void PulsePlayer::State::connect(pa_context* context) {
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, "carta.wav");
  stream = pa_stream_new_with_proplist(context, "carta.wav", &layout, &map, properties);
  pa_proplist_free(properties);
  if (!stream) return;
  pa_stream_set_state_callback(stream, &State::onStreamState, this);
  pa_stream_set_write_callback(stream, &State::onWritable, this);
  pa_buffer_attr attributes;
  attributes.maxlength = std::uint32_t(-1);
  attributes.tlength = std::uint32_t(pa_usec_to_bytes(kAheadUs, &layout));
  attributes.prebuf = std::uint32_t(-1);
  attributes.minreq = std::uint32_t(-1);
  attributes.fragsize = std::uint32_t(-1);
  // No volume of its own: the stream plays at the level of the device it
  // goes to (or the one the server remembers for the game), the samples
  // as they are.
  const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
  corked = true;
  if (pa_stream_connect_playback(stream, nullptr, &attributes, flags, nullptr, nullptr) < 0) drop();
}

void PulsePlayer::State::start() {
  // The whole sound at once, written over whatever of the last one the
  // server has not played yet; a sound longer than the server keeps goes in
  // as it asks for more.
  written = 0;
  std::size_t first = samples.size();
  if (const pa_buffer_attr* attributes = pa_stream_get_buffer_attr(stream)) {
    const std::size_t frame = pa_frame_size(&layout);
    first = std::min(first, std::size_t(attributes->maxlength) / frame * frame);
  }
  write(first, PA_SEEK_RELATIVE_ON_READ);
  if (corked) {
    done(pa_stream_cork(stream, 0, nullptr, nullptr));
    corked = false;
  }
  // A sound shorter than the server's start threshold starts all the same.
  done(pa_stream_trigger(stream, nullptr, nullptr));
  pauseLater(pa_stream_get_context(stream));
}

void PulsePlayer::State::write(std::size_t bytes, pa_seek_mode_t seek) {
  if (bytes == 0) return;
  if (pa_stream_write(stream, samples.data() + written, bytes, nullptr, 0, seek) == 0) written += bytes;
}

void PulsePlayer::State::pauseLater(pa_context* context) {
  const pa_usec_t at = pa_rtclock_now() + pa_bytes_to_usec(samples.size(), &layout) + kAheadUs + kPauseAfterUs;
  if (pause)
    pa_context_rttime_restart(context, pause, at);
  else
    pause = pa_context_rttime_new(context, at, &State::onPause, this);
}

void PulsePlayer::State::drop() {
  pending = false;
  if (!stream) return;
  pa_stream_set_state_callback(stream, nullptr, nullptr);
  pa_stream_set_write_callback(stream, nullptr, nullptr);
  if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) pa_stream_disconnect(stream);
  pa_stream_unref(stream);
  stream = nullptr;
  corked = true;
}

void PulsePlayer::State::onStreamState(pa_stream* stream, void* self) {
  auto* state = static_cast<State*>(self);
  switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
      if (state->pending) {
        state->pending = false;
        state->start();
      }
      break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
      state->drop();
      break;
    default:
      break;
  }
}

void PulsePlayer::State::onWritable(pa_stream*, std::size_t bytes, void* self) {
  auto* state = static_cast<State*>(self);
  if (state->written < state->samples.size())
    state->write(std::min(bytes, state->samples.size() - state->written), PA_SEEK_RELATIVE);
}

void PulsePlayer::State::onPause(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
  auto* state = static_cast<State*>(self);
  if (!state->ready() || state->corked) return;
  done(pa_stream_cork(state->stream, 1, nullptr, nullptr));
  state->corked = true;
}

PulsePlayer::PulsePlayer(std::vector<char> samples, PcmFormat format) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.samples = std::move(samples);
  s.layout.format = format.bitsPerSample == 8    ? PA_SAMPLE_U8
                    : format.bitsPerSample == 16 ? PA_SAMPLE_S16LE
                    : format.bitsPerSample == 24 ? PA_SAMPLE_S24LE
                                                 : PA_SAMPLE_S32LE;
  s.layout.rate = std::uint32_t(format.sampleRate);
  s.layout.channels = std::uint8_t(format.channels);
  s.written = s.samples.size();  // nothing to play until asked
  if (!pa_sample_spec_valid(&s.layout) || s.samples.empty()) return;
  // The order of a WAV file's channels.
  if (!pa_channel_map_init_extend(&s.map, s.layout.channels, PA_CHANNEL_MAP_WAVEEX)) return;

  Link& link = Link::instance();
  Locked locked(link.loop());
  if (!link.loop()) return;
  link.add(&s);
  pa_context* context = link.context();
  if (context && pa_context_get_state(context) == PA_CONTEXT_READY) s.connect(context);
}

PulsePlayer::~PulsePlayer() {
  Link& link = Link::instance();
  Locked locked(link.loop());
  if (!link.loop()) return;
  link.remove(state_.get());
  state_->drop();
  if (state_->pause) pa_threaded_mainloop_get_api(link.loop())->time_free(state_->pause);
}

void PulsePlayer::play() {
  Link& link = Link::instance();
  Locked locked(link.loop());
  if (state_->ready())
    state_->start();
  else
    state_->pending = true;
}

}  // namespace zelora::ui
