#pragma once
// The system date and time of day, behind an interface so that tests fix them.

namespace tallix::platform {

struct Date {
  int day = 1;
  int month = 1;
  int year = 2000;
  int weekday = 0;  // 0 = Sunday
  int hour = 0;     // the time of day, 0..23 and 0..59
  int minute = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Date today() const = 0;
};

// Local time of the machine.
class SystemClock : public Clock {
 public:
  Date today() const override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(Date date) : date_(date) {}
  Date today() const override { return date_; }
  void set(Date date) { date_ = date; }

 private:
  Date date_;
};

}  // namespace tallix::platform
