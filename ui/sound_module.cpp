// zelora-sound.so: the card sound, played through a QAudioSink. See
// sound_module.h.
//
// QSoundEffect is not used: in Qt 6.4 it stops its audio sink as soon as the
// last bytes are handed to the sound server, and PulseAudio drops what it has
// not played yet, so only the first few milliseconds of a click were heard,
// and under load none or a fragment from its middle. Here the sink is left to
// play its queue out and is stopped only once that has surely been played.
#include "sound_module.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>
#include <QVariant>

#include "wav_check.h"

namespace {

QAudioFormat formatOf(const zelora::ui::WavLayout& wav) {
  QAudioFormat format;
  format.setSampleRate(wav.sampleRate);
  format.setChannelCount(wav.channels);
  format.setSampleFormat(wav.bitsPerSample == 8    ? QAudioFormat::UInt8
                         : wav.bitsPerSample == 16 ? QAudioFormat::Int16
                                                   : QAudioFormat::Int32);
  return format;
}

// The samples in the sink's format: 24-bit samples (little-endian, as the host)
// become 32-bit ones with a zero low byte; the others are taken as they are.
QByteArray samplesOf(const QByteArray& bytes, const zelora::ui::WavLayout& wav) {
  QByteArray data = bytes.mid(wav.dataAt, wav.dataBytes);
  if (wav.bitsPerSample != 24) return data;
  QByteArray wide(data.size() / 3 * 4, '\0');
  for (qsizetype i = 0, j = 0; i < data.size(); i += 3, j += 4) {
    wide[j + 1] = data[i];
    wide[j + 2] = data[i + 1];
    wide[j + 3] = data[i + 2];
  }
  return wide;
}

class CardSound : public QObject {
 public:
  CardSound(QByteArray samples, const QAudioFormat& format, QObject* parent)
      : QObject(parent), samples_(std::move(samples)), buffer_(&samples_) {
    buffer_.open(QIODevice::ReadOnly);
    setProperty("frames", qint64(samples_.size() / format.bytesPerFrame()));
    setProperty("sampleRate", format.sampleRate());
    setProperty("channels", format.channelCount());
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;  // no sound device: silent
    sink_ = new QAudioSink(device, format, this);
    idle_.setSingleShot(true);
    QObject::connect(&idle_, &QTimer::timeout, sink_, &QAudioSink::stop);
    QObject::connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
      // All the samples are with the server, which may still be playing up to
      // a buffer of them; the stream is closed only after that.
      if (state != QAudio::IdleState) return;
      const qint64 queued = sink_->format().durationForBytes(static_cast<qint32>(sink_->bufferSize())) / 1000;
      idle_.start(int(queued) + 250);
    });
  }

  void play() {
    if (!sink_) return;
    idle_.stop();
    sink_->stop();
    buffer_.seek(0);
    sink_->start(&buffer_);
  }

 private:
  QByteArray samples_;
  QBuffer buffer_;
  QAudioSink* sink_ = nullptr;
  QTimer idle_;
};

}  // namespace

extern "C" {

Q_DECL_EXPORT QObject* zelora_sound_open(const QByteArray& wav, QObject* parent) {
  const auto layout = zelora::ui::wavLayout(wav);
  if (!layout) return nullptr;
  return new CardSound(samplesOf(wav, *layout), formatOf(*layout), parent);
}

Q_DECL_EXPORT void zelora_sound_play(QObject* player) { static_cast<CardSound*>(player)->play(); }
}

// The declarations and the definitions must agree.
[[maybe_unused]] static constexpr ZeloraSoundOpen kOpen = &zelora_sound_open;
[[maybe_unused]] static constexpr ZeloraSoundPlay kPlay = &zelora_sound_play;
