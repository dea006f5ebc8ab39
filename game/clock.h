// Seconds on a monotonic clock; the shell gives a steady clock, tests a fake one.
#pragma once

namespace zelora {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
};

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  double now() const override { return t_; }
  void advance(double seconds) { t_ += seconds; }

 private:
  double t_ = 0;
};

}  // namespace zelora
