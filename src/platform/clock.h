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
  // How far the time of today() is ahead of UTC, in minutes (a mail's Date
  // says it).
  virtual int zoneMinutes() const = 0;
};

// Local time of the machine.
class SystemClock : public Clock {
 public:
  Date today() const override;
  int zoneMinutes() const override;
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(Date date) : date_(date) {}
  Date today() const override { return date_; }
  int zoneMinutes() const override { return zoneMinutes_; }
  void set(Date date) { date_ = date; }
  void setZoneMinutes(int minutes) { zoneMinutes_ = minutes; }

 private:
  Date date_;
  int zoneMinutes_ = 0;
};

}  // namespace tallix::platform
