// The rules core's speed: random-play inputs per second, and whole games per
// second (a deal played out by a plain player until won or stuck). Figures only.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "random_play.h"

int main(int argc, char** argv) {
  using clock = std::chrono::steady_clock;
  const long inputs = argc > 1 ? std::atol(argv[1]) : 1000000;
  const long games = argc > 2 ? std::atol(argv[2]) : 20000;

  zelora::autoplay::RandomPlay play{1};
  auto t0 = clock::now();
  for (long i = 0; i < inputs; ++i) play.step();
  const double inputSeconds = std::chrono::duration<double>(clock::now() - t0).count();

  zelora::autoplay::RandomPlay whole{2};
  long won = 0;
  t0 = clock::now();
  for (long i = 0; i < games; ++i) won += whole.wholeGame();
  const double gameSeconds = std::chrono::duration<double>(clock::now() - t0).count();

  std::printf("core: %ld random inputs in %.2f s: %.0f inputs/s\n", inputs, inputSeconds, inputs / inputSeconds);
  std::printf("core: %ld whole games in %.2f s: %.0f games/s (%ld won, %.1f%%)\n", games, gameSeconds,
              games / gameSeconds, won, 100.0 * won / games);
  return 0;
}
