#include "sound_host.h"

#include <QCoreApplication>
#include <QDir>

#include "wav_check.h"

namespace zelora::ui {

SoundHost::SoundHost(QString folder, QString moduleFolder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), moduleFolder_(std::move(moduleFolder)) {}

// The module stays loaded to the end of the process: the program ends with
// std::_Exit, and the sound's audio sink may still be at work in its threads.
SoundHost::~SoundHost() = default;

QString SoundHost::path() const { return QDir(folder_).filePath(QStringLiteral("carta.wav")); }

QString SoundHost::modulePath() const {
  const QString folder = moduleFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : moduleFolder_;
  return QDir(folder).filePath(QStringLiteral(ZELORA_SOUND_MODULE_FILE));
}

bool SoundHost::loadModule() {
  if (module_ != Module::NotTried) return module_ == Module::Loaded;
  module_ = Module::Failed;
  library_.setFileName(modulePath());
  library_.setLoadHints(QLibrary::PreventUnloadHint);
  if (!library_.load()) return false;  // the game goes on silently
  auto open = reinterpret_cast<ZeloraSoundOpen>(library_.resolve(ZELORA_SOUND_OPEN));
  auto play = reinterpret_cast<ZeloraSoundPlay>(library_.resolve(ZELORA_SOUND_PLAY));
  if (!open || !play) return false;
  open_ = open;
  play_ = play;
  module_ = Module::Loaded;
  return true;
}

void SoundHost::setup() {
  // The file is read anew at every deal, whole and at once: the sound is ready
  // for the first click.
  delete effect_;
  effect_ = nullptr;

  const QByteArray wav = readCompleteWav(path());
  if (wav.isEmpty()) return;
  if (!loadModule()) return;
  effect_ = open_(wav, this);
}

void SoundHost::play() {
  if (!effect_) return;
  play_(effect_);
}

}  // namespace zelora::ui
