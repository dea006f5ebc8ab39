// What the game asks of its surroundings, done with Qt: the card sound and the
// maker's web site in the user's browser.
#pragma once

#include <QString>

#include "host.h"
#include "sound_host.h"

namespace zelora::ui {

class QtHost : public Host {
 public:
  // `folder` is where carta.wav is looked for: the program's own folder.
  explicit QtHost(QString folder);

  void setupSound() override { sound_.setup(); }
  void playSound() override { sound_.play(); }
  // Hands the address to the desktop; never waits for a browser, and a missing
  // or failing browser changes nothing.
  void openUrl(const std::string& address) override;

  SoundHost& sound() { return sound_; }

 private:
  SoundHost sound_;
};

}  // namespace zelora::ui
