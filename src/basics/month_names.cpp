/*
 * Maps 1 to 12 to entries 0 to 11 of a constant table; the views returned point into string
 * literals, so they stay valid.
 */
#include "basics/month_names.h"

#include <array>

namespace tallix::basics {
namespace {

constexpr std::array<std::string_view, 12> names = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string_view monthName(int month) {
  if (month < 1 || month > 12) return {};
  return names[static_cast<std::size_t>(month - 1)];
}

}  // namespace tallix::basics
