// Zelora: a patience with the Neapolitan cards.
#include "app.h"
#include "random.h"

int main(int, char** argv) {
#ifdef ZELORA_FIXED_SEED
  // The test build: every run deals the same games.
  zelora::SystemRandom random(ZELORA_FIXED_SEED);
#else
  zelora::SystemRandom random;
#endif
  return zelora::ui::run(argv[0], random);
}
