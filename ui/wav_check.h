// A strict look at a WAV file before its sound is played.
//
// Only files that can be read to the end are taken: an empty file, a header cut
// short, a data chunk longer than the file or a format the player cannot take
// leaves the game silent, and the check says why. The layout found is what the
// player reads the samples by.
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

// Why a file is not taken.
enum class WavFault {
  None,        // taken
  Missing,     // no file of that name
  Folder,      // a folder of that name
  NotAFile,    // a pipe, a device, a socket
  Unreadable,  // it cannot be opened or read
  TooLarge,    // larger than kMaxWavBytes
  Empty,       // no bytes at all
  NotWave,     // not a RIFF/WAVE file
  CutShort,    // ends before its header, a chunk or a frame does
  Unplayable,  // a format the player cannot take, or no samples
};

// The check's answer: the layout of a file that is taken, else its fault and,
// where there is more to say, what exactly ("12-bit samples").
struct WavCheck {
  std::optional<WavLayout> layout;
  WavFault fault = WavFault::None;
  QString detail;
};

// `bytes` are taken when they are a complete little-endian RIFF/WAVE file with
// integer PCM samples of 8, 16, 24 or 32 bits, a "fmt " chunk before a
// non-empty "data" chunk made of whole frames, and every chunk inside the file.
WavCheck checkWav(const QByteArray& bytes);
std::optional<WavLayout> wavLayout(const QByteArray& bytes);
bool isCompleteWav(const QByteArray& bytes);

// The file at `path`: its bytes when they pass the check, read into an array
// no larger than the file; else no bytes and the fault (Missing, Folder,
// NotAFile and Unreadable besides those of checkWav).
struct WavFile {
  QByteArray bytes;
  WavFault fault = WavFault::None;
  QString detail;
};
WavFile readWav(const QString& path);
QByteArray readCompleteWav(const QString& path);
bool isCompleteWavFile(const QString& path);

// The fault in a few words, for a message to the player ("cut short",
// "a format that cannot be played: 12-bit samples"); empty for None.
QString describe(WavFault fault, const QString& detail = {});

}  // namespace zelora::ui
