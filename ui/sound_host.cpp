#include "sound_host.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

#include "wav_check.h"

namespace zelora::ui {

SoundHost::SoundHost(QString folder, QString moduleFolder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), moduleFolder_(std::move(moduleFolder)) {}

// The module stays loaded to the end of the process: the program ends with
// std::_Exit, and the sound's stream may still be at work on the module's thread.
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

void SoundHost::tell(const QString& fault) {
  if (fault == told_) return;
  told_ = fault;
  if (fault.isEmpty()) return;
  const QString line = QStringLiteral("zelora: %1: %2; the game goes on without its card sound").arg(path(), fault);
  if (report_) {
    report_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
  }
}

void SoundHost::setup() {
  // The file is read anew at every deal, whole and at once: the sound is ready
  // for the first click.
  delete effect_;
  effect_ = nullptr;

  const WavFile wav = readWav(path());
  tell(wav.fault == WavFault::Missing ? QString() : describe(wav.fault, wav.detail));
  if (wav.bytes.isEmpty()) return;
  if (!loadModule()) return;
  effect_ = open_(wav.bytes, this);
}

void SoundHost::play() {
  if (!effect_) return;
  play_(effect_);
}

}  // namespace zelora::ui
