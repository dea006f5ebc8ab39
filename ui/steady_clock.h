// The game's clock in the running program: seconds on the monotonic clock,
// counted from the moment the clock was made.
#pragma once

#include <chrono>

#include "clock.h"

namespace zelora::ui {

class SteadyClock : public Clock {
 public:
  double now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace zelora::ui
