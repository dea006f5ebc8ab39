#include "sound_host.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

#include "wav_check.h"

namespace zelora::ui {

SoundHost::SoundHost(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {}

SoundHost::~SoundHost() = default;

QString SoundHost::path() const { return QDir(folder_).filePath(QStringLiteral("carta.wav")); }

void SoundHost::setup() {
  // Releasing the effect releases its sample, so the next request for the same
  // file reads it again instead of reusing the cached copy.
  delete effect_;
  effect_ = nullptr;

  const QString file = path();
  if (!isCompleteWavFile(file)) return;
  effect_ = new QSoundEffect(this);
  effect_->setSource(QUrl::fromLocalFile(file));
}

void SoundHost::play() {
  if (!effect_) return;
  // play() restarts from the first frame; a sound still loading starts when it
  // is ready, one that failed to load stays silent.
  effect_->play();
}

}  // namespace zelora::ui
