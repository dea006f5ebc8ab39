// A strict look at a WAV file before it is handed to the sound player.
//
// Qt 6.4's sample cache waits forever on a file that ends early (an empty file,
// a header cut short, a data chunk longer than the file), and whoever releases
// such a sample later blocks on the loader thread. Only files that can load to
// the end are given to it.
#pragma once

#include <QByteArray>
#include <QString>

namespace zelora::ui {

// Largest sound file taken; a card sound is a fraction of a second.
inline constexpr qint64 kMaxWavBytes = 8 * 1024 * 1024;

// True when `bytes` is a complete little-endian RIFF/WAVE file with integer PCM
// samples of 8, 16, 24 or 32 bits, a "fmt " chunk before a non-empty "data"
// chunk made of whole frames, and every chunk inside the file.
bool isCompleteWav(const QByteArray& bytes);

// Reads `path` into an array no larger than the file and checks it; false when
// the file is missing, unreadable, not a plain file or larger than kMaxWavBytes.
bool isCompleteWavFile(const QString& path);

}  // namespace zelora::ui
