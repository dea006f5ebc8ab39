// Card values and the shuffle.
#include "game.h"

namespace zelora {

std::uint8_t valcarta(const std::uint8_t& temp) {
  const int v = temp % 10;
  return static_cast<std::uint8_t>(v == 0 ? 10 : v);
}

void Game::Mescola() {
  std::array<std::uint8_t, kCards + 1> disponibili{};  // the ids not dealt yet
  for (int i = 1; i <= kCards; ++i) disponibili[i] = static_cast<std::uint8_t>(i);
  random_.reseed();
  for (int i = 1; i <= kCards; ++i) {
    for (;;) {
      const int k = static_cast<int>(random_.next() * 41);  // 0..40; 0 always misses
      if (k >= 0 && k <= kCards && disponibili[k] != 0) {
        mazzo_[i] = disponibili[k];
        disponibili[k] = 0;
        break;
      }
    }
  }
}

}  // namespace zelora
