/*
 * Reads the system time afresh at each call and converts it to local time.
 */
#include "platform/clock.h"

#include <ctime>

namespace tallix::platform {

Date SystemClock::today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return Date{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
              local.tm_wday, local.tm_hour,    local.tm_min};
}

int SystemClock::zoneMinutes() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff counts seconds east of UTC: 7200 gives 120, -12600 gives -210.
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace tallix::platform
