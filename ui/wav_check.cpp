#include "wav_check.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>

namespace zelora::ui {

namespace {

std::uint32_t le32(const QByteArray& b, qint64 at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const QByteArray& b, qint64 at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

WavCheck fault(WavFault f, QString detail = {}) { return {std::nullopt, f, std::move(detail)}; }

// Whether the first bytes of a file too short for a RIFF/WAVE header are the
// start of one: such a file was cut, anything else is no WAV at all.
bool startsLikeWave(const QByteArray& bytes) {
  static const QByteArray kHeader("RIFF....WAVE");
  for (qsizetype i = 0; i < bytes.size() && i < kHeader.size(); ++i)
    if (kHeader[i] != '.' && bytes[i] != kHeader[i]) return false;
  return true;
}

}  // namespace

WavCheck checkWav(const QByteArray& bytes) {
  const qint64 size = bytes.size();
  if (size == 0) return fault(WavFault::Empty);
  if (size > kMaxWavBytes) return fault(WavFault::TooLarge);
  if (size < 12) return fault(startsLikeWave(bytes) ? WavFault::CutShort : WavFault::NotWave);
  if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return fault(WavFault::NotWave);
  // The RIFF length counts everything after its own field; a file shorter than
  // it says has been cut.
  if (qint64(le32(bytes, 4)) + 8 > size) return fault(WavFault::CutShort);

  WavLayout layout;
  int blockAlign = 0;
  qint64 at = 12;
  while (at + 8 <= size) {
    const QByteArray id = bytes.mid(at, 4);
    const qint64 length = le32(bytes, at + 4);
    const qint64 body = at + 8;
    if (body + length > size) return fault(WavFault::CutShort);
    if (id == "fmt ") {
      if (length < 16) return fault(WavFault::Unplayable, QStringLiteral("a format chunk of %1 bytes").arg(length));
      const int format = le16(bytes, body);
      const int channels = le16(bytes, body + 2);
      const std::uint32_t rate = le32(bytes, body + 4);
      const int bits = le16(bytes, body + 14);
      if (format != 1)
        return fault(WavFault::Unplayable, QStringLiteral("format code %1, not integer PCM").arg(format));
      if (channels < 1 || channels > 8) return fault(WavFault::Unplayable, QStringLiteral("%1 channels").arg(channels));
      if (rate < 1000 || rate > 384000)
        return fault(WavFault::Unplayable, QStringLiteral("a sample rate of %1 Hz").arg(rate));
      if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return fault(WavFault::Unplayable, QStringLiteral("%1-bit samples").arg(bits));
      blockAlign = channels * bits / 8;
      layout.channels = channels;
      layout.sampleRate = static_cast<int>(rate);
      layout.bitsPerSample = bits;
    } else if (id == "data") {
      if (blockAlign == 0) return fault(WavFault::Unplayable, QStringLiteral("samples before their format"));
      if (length == 0) return fault(WavFault::Unplayable, QStringLiteral("no samples"));
      if (length % blockAlign != 0) return fault(WavFault::CutShort);
      layout.dataAt = body;
      layout.dataBytes = length;
      return {layout, WavFault::None, {}};
    }
    at = body + length + (length & 1);
  }
  // A chunk header begun but not ended is a cut; otherwise the file has no
  // samples at all.
  if (at < size) return fault(WavFault::CutShort);
  return fault(WavFault::Unplayable, QStringLiteral("no samples"));
}

std::optional<WavLayout> wavLayout(const QByteArray& bytes) { return checkWav(bytes).layout; }

bool isCompleteWav(const QByteArray& bytes) { return wavLayout(bytes).has_value(); }

WavFile readWav(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {{}, WavFault::Missing, {}};
  // Anything but a plain file (a folder, a pipe that would block) is no sound.
  if (info.isDir()) return {{}, WavFault::Folder, {}};
  if (!info.isFile()) return {{}, WavFault::NotAFile, {}};
  // Said in words of its own: Qt's own would come in the player's language.
  if (!info.isReadable()) return {{}, WavFault::Unreadable, QStringLiteral("permission denied")};
  QFile file(path);
  // Unbuffered, the bytes go straight into one array of the file's own size.
  // (QIODevice::read(n) allocates n bytes, or more, whatever the file holds.)
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {{}, WavFault::Unreadable, file.errorString()};
  const qint64 size = file.size();
  if (size > kMaxWavBytes) return {{}, WavFault::TooLarge, {}};
  // A file that grows meanwhile is judged on its first `size` bytes.
  QByteArray bytes(size, Qt::Uninitialized);
  const qint64 read = file.read(bytes.data(), size);
  if (read < 0) return {{}, WavFault::Unreadable, file.errorString()};
  bytes.truncate(read);
  WavCheck check = checkWav(bytes);
  if (!check.layout) return {{}, check.fault, std::move(check.detail)};
  return {std::move(bytes), WavFault::None, {}};
}

QByteArray readCompleteWav(const QString& path) { return readWav(path).bytes; }

bool isCompleteWavFile(const QString& path) { return !readCompleteWav(path).isEmpty(); }

QString describe(WavFault fault, const QString& detail) {
  QString what;
  switch (fault) {
    case WavFault::None:
      return {};
    case WavFault::Missing:
      what = QStringLiteral("no such file");
      break;
    case WavFault::Folder:
      what = QStringLiteral("a folder, not a file");
      break;
    case WavFault::NotAFile:
      what = QStringLiteral("not a plain file");
      break;
    case WavFault::Unreadable:
      what = QStringLiteral("cannot be read");
      break;
    case WavFault::TooLarge:
      what = QStringLiteral("larger than %1 MiB").arg(kMaxWavBytes / (qint64{1024} * 1024));
      break;
    case WavFault::Empty:
      what = QStringLiteral("empty");
      break;
    case WavFault::NotWave:
      what = QStringLiteral("not a RIFF/WAVE file");
      break;
    case WavFault::CutShort:
      what = QStringLiteral("cut short");
      break;
    case WavFault::Unplayable:
      what = QStringLiteral("a format that cannot be played");
      break;
  }
  return detail.isEmpty() ? what : what + QStringLiteral(": ") + detail;
}

}  // namespace zelora::ui
