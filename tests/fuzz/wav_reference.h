// A second, independent reading of the WAV files the game takes, written from
// the rules in ui/wav_check.h without its code: the fuzzer compares the two and
// uses the layout found here to check what an accepted file holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace zelora::fuzz {

// Where the parts of an accepted file lie, in bytes from its start.
struct WavLayout {
  std::size_t fmtAt = 0;   // the body of the "fmt " chunk in force
  std::size_t dataAt = 0;  // the body of the "data" chunk
  std::size_t dataBytes = 0;
  unsigned frameBytes = 0;  // channels * bits / 8
};

// The layout of `file` when it is a file the game takes, otherwise nothing.
std::optional<WavLayout> referenceWavLayout(std::span<const std::uint8_t> file);

}  // namespace zelora::fuzz
