/*
 * Passes each file operation straight to the system or C library call behind it, with no retry or
 * error translation, so short counts and errno reach the caller unchanged.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tallix::platform {

// mode counts only when flags ask for a file to be created.
int SystemFileSystem::open(const std::string& path, int flags, int mode) {
  return ::open(path.c_str(), flags, static_cast<mode_t>(mode));
}

ssize_t SystemFileSystem::read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}

ssize_t SystemFileSystem::write(int fd, const void* bytes, std::size_t size) {
  return ::write(fd, bytes, size);
}

int SystemFileSystem::fsync(int fd) {
  return ::fsync(fd);
}

int SystemFileSystem::close(int fd) {
  return ::close(fd);
}

int SystemFileSystem::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str());
}

int SystemFileSystem::unlink(const std::string& path) {
  return ::unlink(path.c_str());
}

}  // namespace tallix::platform
