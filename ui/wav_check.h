// A strict look at a WAV file before its sound is played.
//
// Only files that can be read to the end are taken: an empty file, a header cut
// short, a data chunk longer than the file or a format the player cannot take
// leaves the game silent. The layout found is what the player reads the
// samples by.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelora::ui {

// Largest sound file taken; a card sound is a fraction of a second.
inline constexpr qint64 kMaxWavBytes = qint64{8} * 1024 * 1024;

// Where the samples of a file that passes the check lie, and their format.
struct WavLayout {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  qint64 dataAt = 0;     // first byte of the "data" chunk's body
  qint64 dataBytes = 0;  // a whole number of frames, inside the file
};

// The layout of `bytes` when they are a complete little-endian RIFF/WAVE file
// with integer PCM samples of 8, 16, 24 or 32 bits, a "fmt " chunk before a
// non-empty "data" chunk made of whole frames, and every chunk inside the file;
// otherwise nothing.
std::optional<WavLayout> wavLayout(const QByteArray& bytes);
bool isCompleteWav(const QByteArray& bytes);

// The bytes of the file at `path` when they pass the check, read into an array
// no larger than the file; empty when the file is missing, unreadable, not a
// plain file, larger than kMaxWavBytes or not a complete WAV.
QByteArray readCompleteWav(const QString& path);
bool isCompleteWavFile(const QString& path);

}  // namespace zelora::ui
