// What the rules ask of the window around them: the card sound and the web link.
#pragma once

#include <string>

namespace zelora {

class Host {
 public:
  virtual ~Host() = default;
  // Let go of the previous sound source and open the card sound afresh.
  virtual void setupSound() {}
  // Play the card sound from its start; never waits for it to end.
  virtual void playSound() {}
  // Show a web address in the user's browser; never waits.
  virtual void openUrl(const std::string& /*address*/) {}
};

}  // namespace zelora
