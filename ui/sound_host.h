// The card sound: carta.wav from the program's folder, opened afresh at every
// deal and played from its start on request.
//
// The player itself is in the module zelora-sound.so (see sound_module.h),
// loaded from the program's folder the first time a deal has a sound to open.
// A module that is missing or does not load leaves the game silent, as a
// missing sound device does.
//
// A carta.wav that is there but cannot be played is named on stderr with the
// reason, once: again only after the file has been good or gone in between, or
// turns bad in another way. A missing file says nothing.
#pragma once

#include <QLibrary>
#include <QObject>
#include <QString>

#include <functional>

#include "sound_module.h"

namespace zelora::ui {

class SoundHost : public QObject {
  Q_OBJECT

 public:
  // `folder` is where carta.wav is looked for; `moduleFolder` where the sound
  // module is, by default the program's own folder.
  explicit SoundHost(QString folder, QString moduleFolder = {}, QObject* parent = nullptr);
  ~SoundHost() override;

  // Lets go of the previous sound and opens the folder's carta.wav anew. A file
  // that is missing, empty, cut short or not a PCM WAV leaves the game silent.
  void setup();
  // Where the lines about a bad file go; stderr unless set (for tests).
  void setReport(std::function<void(const QString& line)> report) { report_ = std::move(report); }
  // Plays the sound from its start; returns at once. Does nothing while no
  // sound is open or none can be played.
  void play();

  // The open sound, or nullptr while there is none (for tests). Its properties
  // "frames", "sampleRate" and "channels" tell what was read.
  QObject* effect() const { return effect_; }
  QString path() const;
  QString modulePath() const;
  // Whether the module has been loaded (for tests).
  bool moduleLoaded() const { return open_ != nullptr; }

 private:
  // Loads the module once; false, now and for good, if it cannot be loaded.
  bool loadModule();
  // Says what is wrong with the file, unless that was the last thing said.
  void tell(const QString& fault);

  QString folder_;
  QString moduleFolder_;
  QObject* effect_ = nullptr;
  std::function<void(const QString&)> report_;
  QString told_;  // the fault named last, until the file is good or gone
  enum class Module { NotTried, Loaded, Failed } module_ = Module::NotTried;
  QLibrary library_;
  ZeloraSoundOpen open_ = nullptr;
  ZeloraSoundPlay play_ = nullptr;
};

}  // namespace zelora::ui
