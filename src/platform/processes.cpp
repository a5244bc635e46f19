/*
 * Asks the system afresh on each call and keeps nothing.
 */
#include "platform/processes.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace tallix::platform {

bool processRunning(long pid) {
  // kill would take zero or less as a group of processes.
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

std::string hostName() {
  std::array<char, 256> name{};
  // The zero last byte ends even a cut name.
  if (::gethostname(name.data(), name.size() - 1) != 0) return "";
  return name.data();
}

}  // namespace tallix::platform
