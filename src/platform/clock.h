#pragma once
// The system date, behind an interface so that tests fix the date.

namespace tallix::platform {

struct Date {
  int day = 1;
  int month = 1;
  int year = 2000;
  int weekday = 0;  // 0 = Sunday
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
