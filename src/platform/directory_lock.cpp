#include "platform/directory_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <string>
#include <utility>

#include "platform/file_descriptor.h"
#include "platform/processes.h"

namespace tallix::platform {
namespace {

constexpr std::string_view prefix = "TALLIX lock: process ";
constexpr std::string_view onHost = " on host ";

std::string lockPath(std::string dir) {
  if (dir.empty()) dir = ".";
  if (dir.back() != '/') dir.push_back('/');
  return dir + std::string(lockFileName);
}

// The lock file open at fd is still the one under its name.
bool stillNamed(FileSystem& files, int fd, const std::string& path) {
  FileStatus opened;
  FileStatus named;
  return files.openFileStatus(fd, opened) == 0 && files.status(path, named) == 0 &&
         opened.device == named.device && opened.inode == named.inode;
}

// The file system keeps no locks of this kind (some network shares).
bool noLocksHere(int errnoValue) {
  return errnoValue == ENOLCK || errnoValue == EOPNOTSUPP || errnoValue == ENOTSUP ||
         errnoValue == EINVAL || errnoValue == ENOSYS;
}

LockHolder holderIn(FileSystem& files, int fd) {
  std::array<char, 512> buffer{};
  if (::lseek(fd, 0, SEEK_SET) != 0) return {};
  const Transfer got = readAll(files, fd, buffer);
  return lockHolderNamed(std::string_view(buffer.data(), got.moved));
}

// Where the file system keeps no locks: whether the holder the file names
// may still be at work.
bool mayStillHold(const LockHolder& holder) {
  if (holder.process == 0) return false;
  if (holder.host != hostName()) return true;
  return holder.process != ::getpid() && processRunning(holder.process);
}

}  // namespace

std::string lockFileText(const LockHolder& holder) {
  return std::string(prefix) + std::to_string(holder.process) + std::string(onHost) + holder.host +
         "\n";
}

LockHolder lockHolderNamed(std::string_view text) {
  if (!text.starts_with(prefix)) return {};
  text.remove_prefix(prefix.size());
  LockHolder holder;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), holder.process);
  if (parsed.ec != std::errc() || holder.process <= 0) return {};
  text.remove_prefix(static_cast<std::size_t>(parsed.ptr - text.data()));
  if (!text.starts_with(onHost)) return {};
  text.remove_prefix(onHost.size());
  holder.host = std::string(text.substr(0, text.find('\n')));
  return holder;
}

LockAnswer DirectoryLock::take(const std::string& dir) {
  if (held() && sameFile(files_, dir.empty() ? "." : dir, directory_)) return {};
  const std::string path = lockPath(dir);
  // The last holder removes the file as it lets go: a lock taken on a file
  // that has left its name meanwhile is tried again on the new one.
  for (int attempt = 0; attempt < 10; ++attempt) {
    FileDescriptor file(files_, files_.open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (!file.isOpen()) return {.kind = LockAnswer::Kind::none, .errnoValue = errno};
    if (files_.lockExclusive(file.get()) != 0) {
      const int failure = errno;
      if (failure == EWOULDBLOCK || failure == EAGAIN) {
        return {.kind = LockAnswer::Kind::busy, .holder = holderIn(files_, file.get())};
      }
      if (!noLocksHere(failure)) return {.kind = LockAnswer::Kind::none, .errnoValue = failure};
      if (const LockHolder holder = holderIn(files_, file.get()); mayStillHold(holder)) {
        return {.kind = LockAnswer::Kind::busy, .holder = holder};
      }
    }
    if (!stillNamed(files_, file.get(), path)) continue;
    const std::string text = lockFileText({::getpid(), hostName()});
    // The words are only for the one refused: a lock whose file cannot say
    // them holds all the same.
    if (::ftruncate(file.get(), 0) == 0 && ::lseek(file.get(), 0, SEEK_SET) == 0) {
      (void)writeAll(files_, file.get(), text);
    }
    release();
    // Kept open for as long as the lock is held.
    file_ = std::move(file);
    directory_ = dir.ends_with('/') ? dir : dir + "/";
    path_ = path;
    return {};
  }
  return {.kind = LockAnswer::Kind::none, .errnoValue = EAGAIN};
}

void DirectoryLock::release() {
  if (!held()) return;
  // Removed while it is still held, so that no one takes the lock of a name
  // that is going.
  if (stillNamed(files_, file_.get(), path_)) files_.unlink(path_);
  file_.close();
  directory_.clear();
  path_.clear();
}

LockAnswer RunLocks::useDataDirectory(const std::string& dir) {
  if (!own_.held() && starting_) {
    const LockAnswer answer = own_.take(dir);
    if (answer.kind == LockAnswer::Kind::taken) dataIsOwn_ = true;
    return answer;
  }
  if (own_.held() && sameFile(files_, dir, own_.directory())) {
    data_.release();
    dataIsOwn_ = true;
    return {};
  }
  const LockAnswer answer = data_.take(dir);
  if (answer.kind == LockAnswer::Kind::busy) return answer;
  if (answer.kind == LockAnswer::Kind::none) data_.release();
  dataIsOwn_ = false;
  return answer;
}

void RunLocks::release() {
  data_.release();
  own_.release();
  dataIsOwn_ = true;
}

}  // namespace tallix::platform
