// The real program ends at once when asked to, right after a deal has set up
// its sound (when the sound module's thread can still be at work on it), many
// times in a row.
//
// Each run gets a folder of its own with a copy of the program, its sound module
// and a carta.wav,
// so the program's folder is known and watched: the moment the deal opens the
// sound file, the test sends SIGTERM, which the program serves through its
// Esci/close path. A hang there would be forever; the deadline below only
// turns it into a failure.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 24;
constexpr int kAtOnce = 6;
constexpr int kDeadlineMs = 30000;

QByteArray wav(int frames) {
  auto le32 = [](quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
  };
  auto le16 = [](quint16 v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
  };
  QByteArray samples(frames * 2, 0);
  for (int i = 0; i < frames; ++i) qToLittleEndian(quint16(qint16((i % 50 - 25) * 500)), samples.data() + 2 * i);
  const QByteArray fmt = "fmt " + le32(16) + le16(1) + le16(1) + le32(22050) + le32(44100) + le16(2) + le16(16);
  const QByteArray data = "data" + le32(quint32(samples.size())) + samples;
  return "RIFF" + le32(quint32(4 + fmt.size() + data.size())) + "WAVE" + fmt + data;
}

struct Run {
  QTemporaryDir folder;
  QProcess process;
  int watch = -1;  // inotify descriptor
  bool signalled = false;
  int delayMs = 0;  // after the sound file is opened
};

}  // namespace

class ExitTest : public QObject {
  Q_OBJECT

 private slots:
  void endsAtOnceRightAfterTheSoundSetUp() {
    const QString program = QStringLiteral(ZELORA_PROGRAM);
    QVERIFY(QFile::exists(program));
    const QString module = QStringLiteral(ZELORA_SOUND_MODULE);
    QVERIFY(QFile::exists(module));
    int done = 0;
    for (int batch = 0; done < kRuns; ++batch) {
      std::vector<std::unique_ptr<Run>> runs;
      for (int i = 0; i < kAtOnce && done + i < kRuns; ++i) {
        auto run = std::make_unique<Run>();
        const int n = done + i;
        QVERIFY(run->folder.isValid());
        const QString copy = run->folder.filePath("zelora");
        QVERIFY(QFile::copy(program, copy));
        // The sound player is a module that the program loads from its folder.
        QVERIFY(QFile::copy(module, run->folder.filePath("zelora-sound.so")));
        // Small and large sounds, so that some exits fall while loading.
        QFile sound(run->folder.filePath("carta.wav"));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.write(wav(n % 2 ? 3'000'000 : 1'100));
        sound.close();
        run->delayMs = (n / 2) % 4;  // 0 to 3 ms after the file is opened
        run->watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(run->watch >= 0);
        QVERIFY(inotify_add_watch(run->watch, QFile::encodeName(sound.fileName()).constData(), IN_OPEN) >= 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        run->process.setProcessEnvironment(env);
        run->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run->process.setStandardOutputFile(QProcess::nullDevice());
        run->process.start(copy, {});
        QVERIFY2(run->process.waitForStarted(), qPrintable(run->process.errorString()));
        runs.push_back(std::move(run));
      }

      // Wait for each deal to open its sound, then ask the program to end.
      QElapsedTimer waited;
      waited.start();
      for (;;) {
        std::vector<pollfd> fds;
        for (auto& r : runs)
          if (!r->signalled) fds.push_back({r->watch, POLLIN, 0});
        if (fds.empty()) break;
        QVERIFY2(waited.elapsed() < kDeadlineMs, "a deal never opened its sound");
        ::poll(fds.data(), fds.size(), 100);
        for (auto& r : runs) {
          if (r->signalled) continue;
          char buffer[4096];
          if (::read(r->watch, buffer, sizeof buffer) <= 0) continue;
          if (r->delayMs) ::usleep(useconds_t(r->delayMs) * 1000);
          QVERIFY(::kill(pid_t(r->process.processId()), SIGTERM) == 0);
          r->signalled = true;
        }
      }

      for (auto& r : runs) {
        const bool finished = r->process.waitForFinished(kDeadlineMs);
        if (!finished) r->process.kill();
        QVERIFY2(finished, "the program hung on its way out");
        // Status 0 from the program's own exit, not death by the signal.
        QCOMPARE(r->process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(r->process.exitCode(), 0);
        ::close(r->watch);
      }
      done += int(runs.size());
    }
    QCOMPARE(done, kRuns);
  }
};

QTEST_GUILESS_MAIN(ExitTest)
#include "exit_test.moc"
