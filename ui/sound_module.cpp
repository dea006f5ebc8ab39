// zelora-sound.so: the card sound with Qt Multimedia's QSoundEffect. See
// sound_module.h.
#include "sound_module.h"

#include <QSoundEffect>
#include <QString>
#include <QUrl>

extern "C" {

Q_DECL_EXPORT QObject* zelora_sound_open(const QString& path, QObject* parent) {
  auto* effect = new QSoundEffect(parent);
  effect->setSource(QUrl::fromLocalFile(path));
  return effect;
}

Q_DECL_EXPORT void zelora_sound_play(QObject* player) {
  // play() restarts from the first frame; a sound still loading starts when it
  // is ready, one that failed to load stays silent.
  static_cast<QSoundEffect*>(player)->play();
}
}

// The declarations and the definitions must agree.
[[maybe_unused]] static constexpr ZeloraSoundOpen kOpen = &zelora_sound_open;
[[maybe_unused]] static constexpr ZeloraSoundPlay kPlay = &zelora_sound_play;
