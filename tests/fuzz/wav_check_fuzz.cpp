// libFuzzer target for the WAV check, the one look the game takes at the only
// file it reads. Every input must be either taken as a playable PCM WAV or
// refused; the sanitizers catch crashes and reads outside the buffer, and the
// target itself checks that:
// - the check agrees with an independent reading (wav_reference.h), on the
//   bytes in place and on a copy of them, and finds the same samples;
// - an accepted file holds a format chunk before a whole-frame data chunk that
//   lies inside it, and the same file cut inside that data chunk is refused;
// - reading the bytes from a file gives the same answer and allocates no block
//   larger than the file plus a little bookkeeping.
#include <fcntl.h>
#include <sanitizer/allocator_interface.h>
#include <unistd.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "wav_check.h"
#include "wav_reference.h"

using zelora::fuzz::referenceWavLayout;
using zelora::ui::isCompleteWav;
using zelora::ui::isCompleteWavFile;
using zelora::ui::wavLayout;

namespace {

// Room for Qt's own objects while a file is read (the file's private part,
// about 460 bytes, names, array headers); any block beyond the file's size and
// this is a fault.
constexpr std::size_t kBookkeepingBytes = 1024;

// The largest block allocated while `watching` is set.
std::atomic<bool> watching{false};
std::atomic<std::size_t> largestBlock{0};

void onMalloc(const volatile void*, std::size_t size) {
  if (!watching.load(std::memory_order_relaxed)) return;
  std::size_t seen = largestBlock.load(std::memory_order_relaxed);
  while (size > seen && !largestBlock.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
}
void onFree(const volatile void*) {}

std::string* wavPath = nullptr;

[[noreturn]] void fail(const char* what, std::size_t a = 0, std::size_t b = 0) {
  std::fprintf(stderr, "wav_check_fuzz: %s (%zu, %zu)\n", what, a, b);
  std::abort();
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) fail("cannot write the input's file");
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) fail("cannot write the input's file");
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static QTemporaryDir folder;
  if (!folder.isValid()) fail("no temporary folder");
  wavPath = new std::string(folder.filePath(QStringLiteral("carta.wav")).toStdString());
  if (__sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) == 0) fail("no allocation hooks");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The bytes in place, so that any read past them hits the sanitizer.
  const auto* chars = reinterpret_cast<const char*>(data);
  const QByteArray inPlace = QByteArray::fromRawData(chars, static_cast<qsizetype>(size));
  const bool taken = isCompleteWav(inPlace);

  const auto layout = referenceWavLayout({data, size});
  if (taken != layout.has_value())
    fail(taken ? "taken, but the reference refuses it" : "refused, but the reference takes it", size);
  if (isCompleteWav(QByteArray(chars, static_cast<qsizetype>(size))) != taken)
    fail("a copy is judged differently", size);

  if (layout) {
    const auto found = wavLayout(inPlace);
    if (qint64(layout->dataAt) != found->dataAt || qint64(layout->dataBytes) != found->dataBytes)
      fail("the data chunk is found elsewhere than by the reference", std::size_t(found->dataAt),
           std::size_t(found->dataBytes));
    if (layout->frameBytes != unsigned(found->channels * found->bitsPerSample / 8))
      fail("a frame size other than the reference's", layout->frameBytes);
    if (layout->fmtAt + 16 > layout->dataAt - 8)
      fail("format chunk not before the data", layout->fmtAt, layout->dataAt);
    if (layout->dataBytes == 0 || layout->dataBytes % layout->frameBytes != 0)
      fail("data not whole frames", layout->dataBytes);
    const std::size_t dataEnd = layout->dataAt + layout->dataBytes;
    if (dataEnd > size) fail("data chunk past the end", dataEnd, size);
    const auto cut = QByteArray::fromRawData(chars, static_cast<qsizetype>(dataEnd - 1));
    if (isCompleteWav(cut)) fail("taken with its data cut short", dataEnd - 1);
  }

  writeFile(*wavPath, data, size);
  const QString path = QString::fromStdString(*wavPath);
  largestBlock = 0;
  watching = true;
  const bool takenFromFile = isCompleteWavFile(path);
  watching = false;
  if (takenFromFile != taken) fail("the file is judged differently from its bytes", size);
  if (largestBlock > size + kBookkeepingBytes) fail("a block larger than the file was allocated", largestBlock, size);
  return 0;
}
