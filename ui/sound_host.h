// The card sound: carta.wav from the program's folder, opened afresh at every
// deal and played from its start on request.
#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

namespace zelora::ui {

class SoundHost : public QObject {
  Q_OBJECT

 public:
  // `folder` is where carta.wav is looked for.
  explicit SoundHost(QString folder, QObject* parent = nullptr);
  ~SoundHost() override;

  // Lets go of the previous sound and opens the folder's carta.wav anew. A file
  // that is missing, empty, cut short or not a PCM WAV leaves the game silent.
  void setup();
  // Plays the sound from its start; returns at once. Does nothing while no
  // sound is open or none can be played.
  void play();

  // The open sound, or nullptr while there is none (for tests).
  QSoundEffect* effect() const { return effect_; }
  QString path() const;

 private:
  QString folder_;
  QSoundEffect* effect_ = nullptr;
};

}  // namespace zelora::ui
