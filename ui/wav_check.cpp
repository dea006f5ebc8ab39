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

}  // namespace

std::optional<WavLayout> wavLayout(const QByteArray& bytes) {
  const qint64 size = bytes.size();
  if (size < 12 || size > kMaxWavBytes) return std::nullopt;
  if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  // The RIFF length counts everything after its own field; a file shorter than
  // it says has been cut.
  if (qint64(le32(bytes, 4)) + 8 > size) return std::nullopt;

  WavLayout layout;
  int blockAlign = 0;
  qint64 at = 12;
  while (at + 8 <= size) {
    const QByteArray id = bytes.mid(at, 4);
    const qint64 length = le32(bytes, at + 4);
    const qint64 body = at + 8;
    if (body + length > size) return std::nullopt;
    if (id == "fmt ") {
      if (length < 16) return std::nullopt;
      const int format = le16(bytes, body);
      const int channels = le16(bytes, body + 2);
      const std::uint32_t rate = le32(bytes, body + 4);
      const int bits = le16(bytes, body + 14);
      if (format != 1) return std::nullopt;
      if (channels < 1 || channels > 8) return std::nullopt;
      if (rate < 1000 || rate > 384000) return std::nullopt;
      if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
      blockAlign = channels * bits / 8;
      layout.channels = channels;
      layout.sampleRate = static_cast<int>(rate);
      layout.bitsPerSample = bits;
    } else if (id == "data") {
      if (blockAlign == 0 || length == 0 || length % blockAlign != 0) return std::nullopt;
      layout.dataAt = body;
      layout.dataBytes = length;
      return layout;
    }
    at = body + length + (length & 1);
  }
  return std::nullopt;
}

bool isCompleteWav(const QByteArray& bytes) { return wavLayout(bytes).has_value(); }

QByteArray readCompleteWav(const QString& path) {
  // Anything but a plain file (a folder, a pipe that would block) is no sound.
  if (!QFileInfo(path).isFile()) return {};
  QFile file(path);
  // Unbuffered, the bytes go straight into one array of the file's own size.
  // (QIODevice::read(n) allocates n bytes, or more, whatever the file holds.)
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
  const qint64 size = file.size();
  if (size > kMaxWavBytes) return {};
  // A file that grows meanwhile is judged on its first `size` bytes.
  QByteArray bytes(size, Qt::Uninitialized);
  const qint64 read = file.read(bytes.data(), size);
  if (read < 0) return {};
  bytes.truncate(read);
  return isCompleteWav(bytes) ? bytes : QByteArray();
}

bool isCompleteWavFile(const QString& path) { return !readCompleteWav(path).isEmpty(); }

}  // namespace zelora::ui
