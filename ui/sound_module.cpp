// zelora-sound.so: the card sound, played through PulseAudio's client library
// (see pulse_player.h and sound_module.h).
#include "sound_module.h"

#include <QByteArray>
#include <QObject>
#include <QVariant>

#include <vector>

#include "pulse_player.h"
#include "wav_check.h"

namespace {

// The player as the program sees it: a QObject it owns, whose properties say
// what was read.
class CardSound : public QObject {
 public:
  CardSound(std::vector<char> samples, const zelora::ui::WavLayout& wav, QObject* parent)
      : QObject(parent), player_(std::move(samples), {wav.channels, wav.sampleRate, wav.bitsPerSample}) {
    setProperty("frames", qint64(wav.dataBytes / (wav.channels * wav.bitsPerSample / 8)));
    setProperty("sampleRate", wav.sampleRate);
    setProperty("channels", wav.channels);
  }

  zelora::ui::PulsePlayer& player() { return player_; }

 private:
  zelora::ui::PulsePlayer player_;
};

}  // namespace

extern "C" {

Q_DECL_EXPORT QObject* zelora_sound_open(const QByteArray& wav, QObject* parent) {
  const auto layout = zelora::ui::wavLayout(wav);
  if (!layout) return nullptr;
  const char* data = wav.constData() + layout->dataAt;
  return new CardSound(std::vector<char>(data, data + layout->dataBytes), *layout, parent);
}

Q_DECL_EXPORT void zelora_sound_play(QObject* player) { static_cast<CardSound*>(player)->player().play(); }
}

// The declarations and the definitions must agree.
[[maybe_unused]] static constexpr ZeloraSoundOpen kOpen = &zelora_sound_open;
[[maybe_unused]] static constexpr ZeloraSoundPlay kPlay = &zelora_sound_play;
