#include "wav_reference.h"

#include <algorithm>
#include <array>

namespace zelora::fuzz {

namespace {

constexpr std::size_t kLargest = 8 * 1024 * 1024;

// Reads little-endian fields from a span, refusing any read that would leave
// it; every access goes through `fits`.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool fits(std::uint64_t at, std::uint64_t n) const { return at <= bytes_.size() && n <= bytes_.size() - at; }
  std::uint64_t u16(std::uint64_t at) const { return bytes_[at] | std::uint64_t(bytes_[at + 1]) << 8; }
  std::uint64_t u32(std::uint64_t at) const { return u16(at) | u16(at + 2) << 16; }
  bool tagIs(std::uint64_t at, const char (&tag)[5]) const {
    return std::equal(tag, tag + 4, bytes_.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
  }
  std::uint64_t size() const { return bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
};

// Frame size of a PCM format chunk whose body starts at `at`, 0 if the game
// cannot play it.
unsigned pcmFrameBytes(const Reader& r, std::uint64_t at, std::uint64_t length) {
  if (length < 16) return 0;
  const std::uint64_t tag = r.u16(at), channels = r.u16(at + 2), rate = r.u32(at + 4), bits = r.u16(at + 14);
  constexpr std::array<std::uint64_t, 4> kBits{8, 16, 24, 32};
  const bool ok = tag == 1 && channels >= 1 && channels <= 8 && rate >= 1000 && rate <= 384000 &&
                  std::find(kBits.begin(), kBits.end(), bits) != kBits.end();
  return ok ? static_cast<unsigned>(channels * bits / 8) : 0;
}

}  // namespace

std::optional<WavLayout> referenceWavLayout(std::span<const std::uint8_t> file) {
  const Reader r(file);
  if (r.size() > kLargest || !r.fits(0, 12)) return std::nullopt;
  if (!r.tagIs(0, "RIFF") || !r.tagIs(8, "WAVE")) return std::nullopt;
  if (!r.fits(8, r.u32(4))) return std::nullopt;  // RIFF body past the end

  WavLayout layout;
  bool haveFormat = false;
  // Chunks follow each other, each padded to an even length.
  for (std::uint64_t at = 12; r.fits(at, 8);) {
    const std::uint64_t length = r.u32(at + 4);
    const std::uint64_t body = at + 8;
    if (!r.fits(body, length)) return std::nullopt;
    if (r.tagIs(at, "fmt ")) {
      const unsigned frame = pcmFrameBytes(r, body, length);
      if (frame == 0) return std::nullopt;
      layout.fmtAt = body;
      layout.frameBytes = frame;
      haveFormat = true;
    } else if (r.tagIs(at, "data")) {
      if (!haveFormat || length == 0 || length % layout.frameBytes != 0) return std::nullopt;
      layout.dataAt = body;
      layout.dataBytes = length;
      return layout;
    }
    at = body + length + length % 2;
  }
  return std::nullopt;
}

}  // namespace zelora::fuzz
