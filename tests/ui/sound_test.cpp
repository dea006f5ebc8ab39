// The card sound: which files are taken, and a bad or missing file, a missing
// or broken sound module, or no sound device leaves the game silent without a
// wait; a bad file is named on stderr once, with what is wrong with it; with
// no sound server nothing is written anywhere.
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "pulse_places.h"
#include "sound_host.h"
#include "wav_check.h"

using namespace zelora::ui;

namespace {

// Writes v as four little-endian bytes, the byte order of every RIFF/WAVE size and rate field;
// le32(44) gives 2C 00 00 00.
QByteArray le32(quint32 v) {
  QByteArray b(4, 0);
  qToLittleEndian(v, b.data());
  return b;
}
// Two-byte little-endian field, used for the format code, channel count, block align and bits per
// sample.
QByteArray le16(quint16 v) {
  QByteArray b(2, 0);
  qToLittleEndian(v, b.data());
  return b;
}

// The size field counts the body only; an odd-length body is followed by one zero byte so the next
// chunk starts on an even offset. chunk("LIST", "INFOabc") is 4 + 4 + 7 + 1 = 16 bytes, yet its
// size field says 7.
QByteArray chunk(const QByteArray& id, const QByteArray& body) {
  QByteArray c = id + le32(quint32(body.size())) + body;
  if (body.size() & 1) c += '\0';
  return c;
}

// Byte rate and block align are derived, not passed: 16-bit mono at 22050 Hz gives align 2 and
// byte rate 44100. Integer division makes 12-bit mono align 1, and 0 channels give align 0 and
// byte rate 0, so the bad-format rows still get a well-formed chunk of 24 bytes.
QByteArray fmt(quint16 format, quint16 channels, quint32 rate, quint16 bits) {
  const quint16 align = quint16(channels * bits / 8);
  return chunk("fmt ", le16(format) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits));
}

// The RIFF size covers the "WAVE" tag and the chunks but not its own 8-byte header. For goodWav()
// the chunks are 24 + 8 + 2204 = 2236 bytes, the size field says 2240 and the file is 2248 bytes
// long.
QByteArray riff(const QByteArray& chunks) { return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks; }

// A short click: 0.05 s of 16-bit mono at 22050 Hz.
QByteArray goodWav(int frames = 1102) {
  // A sawtooth with a period of 40 frames, from -16000 to 15200, two bytes a frame: 1102 frames
  // make 2204 bytes of data.
  QByteArray samples;
  for (int i = 0; i < frames; ++i) samples += le16(quint16(qint16((i % 40 - 20) * 800)));
  return riff(fmt(1, 1, 22050, 16) + chunk("data", samples));
}

// The folder of the sound module that the build puts beside the program.
const QString kModuleFolder = QStringLiteral(ZELORA_SOUND_MODULE_DIR);

// How many frames the open sound's player read, -1 without a player.
qint64 framesOf(const SoundHost& sound) {
  // effect() is read as a QObject's dynamic properties; -1 without a player makes a QCOMPARE
  // against a frame count fail instead of dereferencing null.
  return sound.effect() ? sound.effect()->property("frames").toLongLong() : -1;
}

// Truncate matters when a shorter file replaces a longer one between deals. A failed QVERIFY here
// records the failure but returns only from this helper.
void write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// A SoundHost whose lines about bad files are kept for the test.
struct Told {
  // Every line the host reports, in order; tests compare its size after each deal.
  QStringList lines;
  // Replaces the host's own reporting, so these lines go here and not to stderr.
  void listen(SoundHost& sound) {
    sound.setReport([this](const QString& line) { lines.append(line); });
  }
};

// Every file and folder under `root`, by path relative to it.
QStringList entriesUnder(const QString& root) {
  // Hidden and System make dot-files and sockets count, Subdirectories finds them at any depth,
  // and NoDotAndDotDot lets an untouched folder give an empty list. Relative paths make a failed
  // comparison name what appeared.
  QStringList found;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) found.append(QDir(root).relativeFilePath(it.next()));
  return found;
}

// Sets environment variables for its lifetime (nullptr: unset) and puts the
// old values back after.
class Environment {
 public:
  // A null value unsets the variable. The names are kept as raw pointers until the destructor, so
  // they must outlive the object, as string literals do.
  Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      // The optional keeps "unset" apart from "set to an empty value", so the destructor can put
      // back either one exactly.
      old_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
      if (value)
        qputenv(name, value);
      else
        qunsetenv(name);
    }
  }
  // Runs on every exit from the test function, a failed QVERIFY included, so one row's environment
  // never leaks into the next.
  ~Environment() {
    for (const auto& [name, value] : old_) {
      if (value)
        qputenv(name, *value);
      else
        qunsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<QByteArray>>> old_;
};

}  // namespace

// Each setup() call stands for one deal and each play() for one card; the tests check what setup
// leaves behind through effect(), moduleLoaded() and the lines reported.
class SoundTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows of bytes and whether isCompleteWav accepts them; the accepted rows are the ones
  // everyFormatTakenIsReadWhole then plays.
  void wavCheck_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("taken");
    const QByteArray good = goodWav();
    QTest::newRow("16-bit mono") << good << true;
    // 200 bytes with block align 2 hold 100 whole frames.
    QTest::newRow("8-bit stereo") << riff(fmt(1, 2, 11025, 8) + chunk("data", QByteArray(200, '\x80'))) << true;
    QTest::newRow("24-bit mono") << riff(fmt(1, 1, 44100, 24) + chunk("data", QByteArray(300, 1))) << true;
    QTest::newRow("other chunks first") << riff(chunk("LIST", "INFOabc") + fmt(1, 1, 8000, 16) +
                                                chunk("data", QByteArray(64, 0)))
                                        << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("a few bytes") << QByteArray("RIFF\x10\0\0", 7) << false;
    // 44 bytes end just after the data chunk's size field: 12 of RIFF header, 24 of format chunk
    // and 8 of data header, with none of the 2204 bytes it promises.
    QTest::newRow("header only") << good.left(44) << false;
    QTest::newRow("data cut short") << good.left(good.size() - 1) << false;
    // The format body runs from byte 20 to 36, so 30 bytes stop inside it.
    QTest::newRow("cut in the format") << good.left(30) << false;
    QTest::newRow("garbage") << QByteArray(4000, '\x5a') << false;
    QTest::newRow("not WAVE") << QByteArray("RIFF" + le32(4) + "AVI ") << false;
    QTest::newRow("no data chunk") << riff(fmt(1, 1, 8000, 16)) << false;
    QTest::newRow("empty data") << riff(fmt(1, 1, 8000, 16) + chunk("data", {})) << false;
    // The same two chunks as an accepted file, in the other order: the format must come before the
    // samples.
    QTest::newRow("data before format") << riff(chunk("data", QByteArray(64, 0)) + fmt(1, 1, 8000, 16)) << false;
    QTest::newRow("floating point") << riff(fmt(3, 1, 8000, 32) + chunk("data", QByteArray(64, 0))) << false;
    QTest::newRow("12-bit") << riff(fmt(1, 1, 8000, 12) + chunk("data", QByteArray(64, 0))) << false;
    // 16-bit stereo has block align 4, and 6 bytes is not a multiple of it.
    QTest::newRow("half a frame") << riff(fmt(1, 2, 8000, 16) + chunk("data", QByteArray(6, 0))) << false;
    QTest::newRow("no channels") << riff(fmt(1, 0, 8000, 16) + chunk("data", QByteArray(64, 0))) << false;
    QByteArray lying = good;
    // The correct value is the file size minus 8, so this claims 8 bytes more than there are.
    lying.replace(4, 4, le32(quint32(good.size())));  // says it is longer than it is
    QTest::newRow("RIFF longer than the file") << lying << false;
  }

  void wavCheck() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    QCOMPARE(isCompleteWav(bytes), taken);
  }

  // Frames are data bytes over block align: 300 / 3 = 100 for 24-bit mono, 64 / 8 = 8 for 32-bit
  // stereo, 64 / 2 = 32 for the 16-bit row after the LIST chunk.
  void everyFormatTakenIsReadWhole_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<int>("channels");
    QTest::newRow("16-bit mono") << goodWav() << qint64(1102) << 1;
    QTest::newRow("8-bit stereo") << riff(fmt(1, 2, 11025, 8) + chunk("data", QByteArray(200, '\x80'))) << qint64(100)
                                  << 2;
    QTest::newRow("24-bit mono") << riff(fmt(1, 1, 44100, 24) + chunk("data", QByteArray(300, 1))) << qint64(100) << 1;
    QTest::newRow("32-bit stereo") << riff(fmt(1, 2, 48000, 32) + chunk("data", QByteArray(64, 1))) << qint64(8) << 2;
    QTest::newRow("other chunks first") << riff(chunk("LIST", "INFOabc") + fmt(1, 1, 8000, 16) +
                                                chunk("data", QByteArray(64, 0)))
                                        << qint64(32) << 1;
  }

  // Goes through SoundHost and the loaded module, so each accepted layout must also be fully read
  // and reported by the player, not just pass the check.
  void everyFormatTakenIsReadWhole() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, frames);
    QFETCH(int, channels);
    QTemporaryDir folder;
    write(folder.filePath("carta.wav"), bytes);
    SoundHost sound(folder.path(), kModuleFolder);
    sound.setup();
    QCOMPARE(framesOf(sound), frames);
    QCOMPARE(sound.effect()->property("channels").toInt(), channels);
    sound.play();
  }

  void theGamesOwnSoundIsTaken() {
    // The carta.wav that the build puts beside the program must pass the check,
    // or the game would always be silent.
    QVERIFY(QFile::exists(QStringLiteral(ZELORA_CARTA_WAV)));
    QVERIFY(isCompleteWavFile(QStringLiteral(ZELORA_CARTA_WAV)));
  }

  // present distinguishes a file that does not exist from one of zero bytes.
  void badFilesLeaveTheGameSilent_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    const QByteArray good = goodWav();
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("garbage") << QByteArray(3000, '\x17') << true;
    QTest::newRow("truncated header") << good.left(20) << true;
    QTest::newRow("truncated data") << good.left(good.size() / 2) << true;
  }

  // Three deals of five plays each: play() with no open sound must return without effect every
  // time.
  void badFilesLeaveTheGameSilent() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    QTemporaryDir folder;
    if (present) write(folder.filePath("carta.wav"), bytes);
    SoundHost sound(folder.path(), kModuleFolder);
    // Deal after deal: nothing is opened, so nothing can be waited for.
    for (int deal = 0; deal < 3; ++deal) {
      sound.setup();
      QVERIFY(sound.effect() == nullptr);
      for (int i = 0; i < 5; ++i) sound.play();
    }
  }

  // A directory at the sound's path must be treated as no sound, not opened.
  void aFolderNamedLikeTheSoundIsNoSound() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("carta.wav"));
    SoundHost sound(folder.path(), kModuleFolder);
    sound.setup();
    QVERIFY(sound.effect() == nullptr);
  }

  // sampleRate and channels come back as written in the format chunk.
  void aGoodFileIsOpenedAndPlayed() {
    QTemporaryDir folder;
    write(folder.filePath("carta.wav"), goodWav());
    SoundHost sound(folder.path(), kModuleFolder);
    sound.setup();
    // Read whole by the time the deal goes on, whether or not there is a
    // device to play on.
    QVERIFY(sound.effect());
    QCOMPARE(framesOf(sound), 1102);
    QCOMPARE(sound.effect()->property("sampleRate").toInt(), 22050);
    QCOMPARE(sound.effect()->property("channels").toInt(), 1);
    for (int i = 0; i < 5; ++i) sound.play();
  }

  // The module path is the module folder plus zelora-sound.so, fixed at construction, but loading
  // waits for a file that passes the check: neither a missing nor a garbage file loads it.
  void theModuleIsLoadedOnlyForASound() {
    // No sound to open, no module: libpulse stays out of the process.
    QTemporaryDir folder;
    SoundHost sound(folder.path(), kModuleFolder);
    QCOMPARE(sound.modulePath(), QDir(kModuleFolder).filePath(QStringLiteral("zelora-sound.so")));
    sound.setup();
    QVERIFY(!sound.moduleLoaded());
    write(folder.filePath("carta.wav"), QByteArray(3000, '\x17'));
    sound.setup();
    QVERIFY(!sound.moduleLoaded());
    // The first deal with a sound loads it.
    write(folder.filePath("carta.wav"), goodWav());
    sound.setup();
    QVERIFY(sound.moduleLoaded());
    QCOMPARE(framesOf(sound), 1102);
  }

  // With only the sound folder given, the module is looked for beside the running program.
  void theModuleIsLookedForInTheProgramsFolder() {
    SoundHost sound(QStringLiteral("/nowhere"));
    QCOMPARE(sound.modulePath(),
             QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zelora-sound.so")));
  }

  // An empty or garbage module file must fail to load just like a missing one.
  void aMissingOrBrokenModuleLeavesTheGameSilent_data() {
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("garbage") << QByteArray(5000, '\x7f') << true;
  }

  // The sound file is good here, so only the module can be what keeps the game silent; the failure
  // must repeat harmlessly at every deal.
  void aMissingOrBrokenModuleLeavesTheGameSilent() {
    QFETCH(QByteArray, module);
    QFETCH(bool, present);
    QTemporaryDir folder;
    write(folder.filePath("carta.wav"), goodWav());
    QTemporaryDir moduleFolder;
    if (present) write(moduleFolder.filePath("zelora-sound.so"), module);
    SoundHost sound(folder.path(), moduleFolder.path());
    for (int deal = 0; deal < 3; ++deal) {
      sound.setup();
      QVERIFY(sound.effect() == nullptr);
      QVERIFY(!sound.moduleLoaded());
      for (int i = 0; i < 5; ++i) sound.play();
    }
  }

  // Nothing is cached between deals: the file is looked for at each setup(), never when it changes
  // on disk.
  void aFilePutThereTakesEffectAtTheNextDeal() {
    QTemporaryDir folder;
    SoundHost sound(folder.path(), kModuleFolder);
    sound.setup();
    QVERIFY(sound.effect() == nullptr);

    write(folder.filePath("carta.wav"), goodWav());
    QVERIFY(sound.effect() == nullptr);  // not before the next deal
    sound.setup();
    QCOMPARE(framesOf(sound), 1102);

    // Every deal opens the file afresh: a file changed meanwhile is read anew,
    // and one spoilt meanwhile is dropped.
    write(folder.filePath("carta.wav"), goodWav(500));
    sound.setup();
    QCOMPARE(framesOf(sound), 500);
    write(folder.filePath("carta.wav"), goodWav().left(100));
    sound.setup();
    QVERIFY(sound.effect() == nullptr);
    sound.play();
  }

  // Rows of bytes, the WavFault expected from checkWav (as int, for the table) and the text
  // describe() makes of it with the check's detail.
  void whatIsWrongIsNamed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("said");
    const QByteArray good = goodWav();
    QTest::newRow("empty") << QByteArray() << int(WavFault::Empty) << "empty";
    QTest::newRow("garbage") << QByteArray(4000, '\x5a') << int(WavFault::NotWave) << "not a RIFF/WAVE file";
    QTest::newRow("a few bytes of something else")
        << QByteArray("ID3\x04") << int(WavFault::NotWave) << "not a RIFF/WAVE file";
    QTest::newRow("not WAVE") << QByteArray("RIFF" + le32(4) + "AVI ") << int(WavFault::NotWave)
                              << "not a RIFF/WAVE file";
    // Starts with "RIFF", so it is cut short, unlike the four bytes of the previous row, which do
    // not start with it and are not a WAVE file at all.
    QTest::newRow("a few bytes of a header") << QByteArray("RIFF\x10\0\0", 7) << int(WavFault::CutShort) << "cut short";
    QTest::newRow("header cut at 20") << good.left(20) << int(WavFault::CutShort) << "cut short";
    QTest::newRow("header only") << good.left(44) << int(WavFault::CutShort) << "cut short";
    QTest::newRow("data cut short") << good.left(good.size() - 1) << int(WavFault::CutShort) << "cut short";
    QTest::newRow("half a frame") << riff(fmt(1, 2, 8000, 16) + chunk("data", QByteArray(6, 0)))
                                  << int(WavFault::CutShort) << "cut short";
    QByteArray lying = good;
    lying.replace(4, 4, le32(quint32(good.size())));
    QTest::newRow("RIFF longer than the file") << lying << int(WavFault::CutShort) << "cut short";
    QTest::newRow("floating point") << riff(fmt(3, 1, 8000, 32) + chunk("data", QByteArray(64, 0)))
                                    << int(WavFault::Unplayable)
                                    << "a format that cannot be played: format code 3, not integer PCM";
    QTest::newRow("12-bit") << riff(fmt(1, 1, 8000, 12) + chunk("data", QByteArray(64, 0))) << int(WavFault::Unplayable)
                            << "a format that cannot be played: 12-bit samples";
    QTest::newRow("no channels") << riff(fmt(1, 0, 8000, 16) + chunk("data", QByteArray(64, 0)))
                                 << int(WavFault::Unplayable) << "a format that cannot be played: 0 channels";
    // A rate of 0 also gives a byte rate of 0 through fmt(), and the detail names the rate.
    QTest::newRow("rate 0") << riff(fmt(1, 1, 0, 16) + chunk("data", QByteArray(64, 0))) << int(WavFault::Unplayable)
                            << "a format that cannot be played: a sample rate of 0 Hz";
    QTest::newRow("no data chunk") << riff(fmt(1, 1, 8000, 16)) << int(WavFault::Unplayable)
                                   << "a format that cannot be played: no samples";
    QTest::newRow("empty data") << riff(fmt(1, 1, 8000, 16) + chunk("data", {})) << int(WavFault::Unplayable)
                                << "a format that cannot be played: no samples";
    QTest::newRow("data before format") << riff(chunk("data", QByteArray(64, 0)) + fmt(1, 1, 8000, 16))
                                        << int(WavFault::Unplayable)
                                        << "a format that cannot be played: samples before their format";
    QTest::newRow("good") << good << int(WavFault::None) << "";
  }

  // A layout comes back exactly when there is no fault, and describe() of no fault is empty.
  void whatIsWrongIsNamed() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, fault);
    QFETCH(QString, said);
    const WavCheck check = checkWav(bytes);
    QCOMPARE(int(check.fault), fault);
    QCOMPARE(check.layout.has_value(), fault == int(WavFault::None));
    QCOMPARE(describe(check.fault, check.detail), said);
  }

  // kind picks what lies at the path: 0 the bytes as a file, 1 a folder, 2 nothing; said is the
  // reason expected in the reported line.
  void aBadFileIsNamedOnceAGoodOrMissingOneNever_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");  // 0 a file, 1 a folder, 2 nothing
    QTest::addColumn<QString>("said");
    const QByteArray good = goodWav();
    QTest::newRow("garbage") << QByteArray(3000, '\x17') << 0 << "not a RIFF/WAVE file";
    QTest::newRow("truncated") << good.left(good.size() / 2) << 0 << "cut short";
    QTest::newRow("empty") << QByteArray() << 0 << "empty";
    QTest::newRow("folder") << QByteArray() << 1 << "a folder, not a file";
    QTest::newRow("floating point") << riff(fmt(3, 1, 8000, 32) + chunk("data", QByteArray(64, 0))) << 0
                                    << "a format that cannot be played: format code 3, not integer PCM";
    QTest::newRow("good") << good << 0 << "";
    QTest::newRow("missing") << QByteArray() << 2 << "";
  }

  // The count stays at one after every deal, so repeats of a bad file, and any number of plays,
  // add no line; a good or missing file adds none.
  void aBadFileIsNamedOnceAGoodOrMissingOneNever() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QString, said);
    QTemporaryDir folder;
    const QString path = folder.filePath("carta.wav");
    if (kind == 0) write(path, bytes);
    if (kind == 1) QVERIFY(QDir(folder.path()).mkdir("carta.wav"));
    SoundHost sound(folder.path(), kModuleFolder);
    Told told;
    told.listen(sound);
    // Deal after deal, the same file: said once, at the first deal.
    for (int deal = 0; deal < 3; ++deal) {
      sound.setup();
      for (int i = 0; i < 3; ++i) sound.play();
      QCOMPARE(told.lines.size(), said.isEmpty() ? 0 : 1);
    }
    if (said.isEmpty()) return;
    // The line names the full path and the reason, in this fixed form.
    QCOMPARE(told.lines[0], QStringLiteral("zelora: %1: %2; the game goes on without its card sound").arg(path, said));
  }

  void anUnreadableFileIsNamed() {
    // root opens the file despite its permissions, so nothing would be reported.
    if (::geteuid() == 0) QSKIP("root reads every file");
    QTemporaryDir folder;
    const QString path = folder.filePath("carta.wav");
    write(path, goodWav());
    // Owner write only: the file exists and is a file but cannot be opened for reading.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    SoundHost sound(folder.path(), kModuleFolder);
    Told told;
    told.listen(sound);
    sound.setup();
    QVERIFY(sound.effect() == nullptr);
    QCOMPARE(told.lines.size(), 1);
    QCOMPARE(told.lines[0],
             QStringLiteral("zelora: %1: cannot be read: permission denied; the game goes on without its card sound")
                 .arg(path));
  }

  // A line is expected when a deal finds a fault different from the last deal's; a good file in
  // between makes the same fault worth naming again.
  void aFileSpoiltAgainIsNamedAgain() {
    QTemporaryDir folder;
    const QString path = folder.filePath("carta.wav");
    SoundHost sound(folder.path(), kModuleFolder);
    Told told;
    told.listen(sound);
    // What each deal finds, and how many lines have been said by then.
    const std::vector<std::pair<QByteArray, int>> deals = {
        {"garbage", 1},           // bad
        {"garbage", 1},           // still the same: not again
        {goodWav(), 1},           // good
        {"garbage", 2},           // bad again after a good one
        {goodWav().left(50), 3},  // bad in another way
        {QByteArray(), 4},        // and another
    };
    for (const auto& [bytes, lines] : deals) {
      write(path, bytes);
      sound.setup();
      QCOMPARE(told.lines.size(), lines);
    }
    // Gone and back, bad as before: named again.
    QVERIFY(QFile::remove(path));
    // A missing file adds no line but clears what was said, so the empty file that follows counts
    // as new.
    sound.setup();
    QCOMPARE(told.lines.size(), 4);
    write(path, QByteArray());
    sound.setup();
    QCOMPARE(told.lines.size(), 5);
  }

  // The host with no report set writes to the process's stderr, one newline-ended line for two
  // deals of the same bad file.
  void theLineGoesToStandardError() {
    QTemporaryDir folder;
    const QString path = folder.filePath("carta.wav");
    write(path, QByteArray(100, 'x'));
    const QString captured = folder.filePath("stderr.txt");
    // The process's own stderr, put in a file while the sound is set up.
    const int saved = ::dup(2);
    const int into = ::open(QFile::encodeName(captured).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(saved >= 0 && into >= 0);
    ::dup2(into, 2);
    ::close(into);
    {
      // The host is destroyed before stderr is put back, so anything it writes while being torn
      // down would be caught too.
      SoundHost sound(folder.path(), kModuleFolder);
      sound.setup();
      sound.setup();
    }
    ::dup2(saved, 2);
    ::close(saved);
    QFile file(captured);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(file.readAll()),
             QStringLiteral("zelora: %1: not a RIFF/WAVE file; the game goes on without its card sound\n").arg(path));
  }

  // Rows of environment, paths a fake existence check answers true for, the server list
  // pulsePlaces should give, and whether no cookie was found. A socket is taken only where it
  // exists; XDG_RUNTIME_DIR set but empty counts as unset; with XDG_CONFIG_HOME set, the cookie in
  // ~/.config is not looked for.
  void whereTheServerIsLookedFor_data() {
    QTest::addColumn<QStringList>("env");     // NAME=value
    QTest::addColumn<QStringList>("exists");  // paths
    QTest::addColumn<QString>("server");      // "-": none to try, "": libpulse's own choice
    QTest::addColumn<bool>("noCookie");
    // The uid 1000 in this path is the one passed to pulsePlaces below.
    const QString user = "unix:/run/user/1000/pulse/native";
    const QString system = "unix:/var/run/pulse/native";
    QTest::newRow("PULSE_SERVER") << QStringList{"PULSE_SERVER=tcp:far", "HOME=/h"} << QStringList{} << "" << true;
    QTest::newRow("the user's runtime folder with its pulse folder")
        << QStringList{"XDG_RUNTIME_DIR=/r", "HOME=/h"} << QStringList{"/r/pulse", "/h/.config/pulse/cookie"} << ""
        << false;
    QTest::newRow("a runtime folder without a pulse folder")
        << QStringList{"XDG_RUNTIME_DIR=/r", "HOME=/h"} << QStringList{} << "-" << true;
    QTest::newRow("a runtime folder without a pulse folder, the system's server")
        << QStringList{"XDG_RUNTIME_DIR=/r", "HOME=/h"} << QStringList{"/var/run/pulse/native"} << system << true;
    QTest::newRow("no runtime folder set: the user's socket where systemd keeps it")
        << QStringList{"HOME=/h"} << QStringList{"/run/user/1000/pulse/native", "/run/user/1000/pulse"} << user << true;
    QTest::newRow("no runtime folder set: both sockets")
        << QStringList{"XDG_RUNTIME_DIR=", "HOME=/h"}
        << QStringList{"/run/user/1000/pulse/native", "/var/run/pulse/native"} << user + " " + system << true;
    QTest::newRow("no runtime folder set, no server") << QStringList{"HOME=/h"} << QStringList{} << "-" << true;
    QTest::newRow("the older cookie") << QStringList{"PULSE_SERVER=x", "HOME=/h"} << QStringList{"/h/.pulse-cookie"}
                                      << "" << false;
    QTest::newRow("the cookie under XDG_CONFIG_HOME") << QStringList{"PULSE_SERVER=x", "HOME=/h", "XDG_CONFIG_HOME=/c"}
                                                      << QStringList{"/c/pulse/cookie"} << "" << false;
    QTest::newRow("XDG_CONFIG_HOME set: the cookie in ~/.config is not libpulse's")
        << QStringList{"PULSE_SERVER=x", "HOME=/h", "XDG_CONFIG_HOME=/c"} << QStringList{"/h/.config/pulse/cookie"}
        << "" << true;
    QTest::newRow("PULSE_COOKIE names one")
        << QStringList{"PULSE_SERVER=x", "HOME=/h", "PULSE_COOKIE=/k"} << QStringList{} << "" << false;
    QTest::newRow("no HOME") << QStringList{"PULSE_SERVER=x"} << QStringList{} << "" << true;
  }

  // The getter and the existence check stand in for the real environment and filesystem, so each
  // row is decided only by its table values and the uid 1000.
  void whereTheServerIsLookedFor() {
    QFETCH(QStringList, env);
    QFETCH(QStringList, exists);
    QFETCH(QString, server);
    QFETCH(bool, noCookie);
    std::map<std::string, std::string> values;
    // A name with nothing after "=" maps to an empty string, which the getter returns as set,
    // unlike a name not listed at all, which gives null.
    for (const QString& pair : env) values[pair.section('=', 0, 0).toStdString()] = pair.section('=', 1).toStdString();
    std::set<std::string> paths;
    for (const QString& path : exists) paths.insert(path.toStdString());
    const PulsePlaces places = pulsePlaces(
        [&](const char* name) -> const char* {
          const auto it = values.find(name);
          // The pointer stays valid since the map outlives the pulsePlaces call.
          return it == values.end() ? nullptr : it->second.c_str();
        },
        [&](const std::string& path) { return paths.count(path) > 0; }, 1000);
    // No server at all is shown as "-", so it cannot be confused with a server that is empty.
    QCOMPARE(places.server ? QString::fromStdString(*places.server) : QStringLiteral("-"), server);
    QCOMPARE(places.noCookie, noCookie);
  }

  void withNoSoundServerNothingIsWritten_data() {
    QTest::addColumn<bool>("runtimeSet");
    QTest::newRow("XDG_RUNTIME_DIR set") << true;
    QTest::newRow("XDG_RUNTIME_DIR unset") << false;
  }

  // A user with no sound server: a fresh home, an empty runtime folder (or none) and no server
  // named. The sound is opened and played deal after deal, and nothing must appear in either
  // folder.
  void withNoSoundServerNothingIsWritten() {
    // A user with no sound server: a fresh home, an empty runtime folder (or
    // none), no server named. The sound is opened and played deal after deal
    // and nothing appears in either folder.
    QFETCH(bool, runtimeSet);
    QTemporaryDir home;
    QTemporaryDir runtime;
    const QByteArray runtimePath = QFile::encodeName(runtime.path());
    const QByteArray homePath = QFile::encodeName(home.path());
    // homePath and runtimePath are declared first so their bytes exist when the variables are set.
    // env is declared before the host, so the host is torn down while these values are still in
    // place.
    Environment env{{"HOME", homePath.constData()},
                    {"XDG_RUNTIME_DIR", runtimeSet ? runtimePath.constData() : nullptr},
                    {"XDG_CONFIG_HOME", nullptr},
                    {"PULSE_SERVER", nullptr},
                    {"PULSE_COOKIE", nullptr}};
    QTemporaryDir folder;
    write(folder.filePath("carta.wav"), goodWav());
    SoundHost sound(folder.path(), kModuleFolder);
    for (int deal = 0; deal < 3; ++deal) {
      sound.setup();
      QVERIFY(sound.effect());
      for (int i = 0; i < 5; ++i) sound.play();
    }
    // Any file, folder, hidden file or socket left under either folder fails the comparison and is
    // named in its message.
    QCOMPARE(entriesUnder(home.path()), QStringList());
    QCOMPARE(entriesUnder(runtime.path()), QStringList());
  }
};

// Creates the application object before the slots run, which the applicationDirPath call in
// theModuleIsLookedForInTheProgramsFolder needs.
QTEST_MAIN(SoundTest)
#include "sound_test.moc"
