// The seeds say what the check must make of them: files named good_* are
// taken, all others refused with a reason to name.
//   wav_corpus_check FOLDER
#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include "wav_check.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const QFileInfoList files = QDir(QString::fromLocal8Bit(argv[1])).entryInfoList(QDir::Files, QDir::Name);
  int wrong = 0;
  for (const QFileInfo& file : files) {
    const bool good = file.fileName().startsWith(QLatin1String("good_"));
    const zelora::ui::WavFile wav = zelora::ui::readWav(file.filePath());
    const bool taken = !wav.bytes.isEmpty();
    if (taken != good) {
      std::printf("%s: %s\n", qPrintable(file.fileName()),
                  taken ? "taken, should be refused" : "refused, should be taken");
      ++wrong;
    } else if (!taken && (wav.fault == zelora::ui::WavFault::None || wav.fault == zelora::ui::WavFault::Missing)) {
      std::printf("%s: refused without a reason\n", qPrintable(file.fileName()));
      ++wrong;
    }
  }
  std::printf("%lld seeds, %d judged wrongly\n", static_cast<long long>(files.size()), wrong);
  return files.size() >= 20 && wrong == 0 ? 0 : 1;
}
