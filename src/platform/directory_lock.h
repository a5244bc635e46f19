#pragma once
// The lock a copy of the program holds on a directory while it works there,
// so that two copies never keep the same files at once (the week files, the
// recovery copy, the side file, the treasurer's book). It is the system's
// advisory lock on a lock file in the directory, TALLIX.LCK, which says who
// holds it: "TALLIX lock: process 1234 on host lanes-pc".
//
// The system lets go of the lock when its process ends, however it ends, so
// a lock whose holder has ended is taken over; the words left in the file
// are only written over. Where the file system keeps no locks, the words
// decide: a process of this host that is gone holds nothing, and one of
// another host is taken to be there, since its processes cannot be seen
// from here.

#include <string>
#include <string_view>

#include "platform/file_descriptor.h"
#include "platform/file_system.h"

namespace tallix::platform {

inline constexpr std::string_view lockFileName = "TALLIX.LCK";

// Who holds a lock, as its file says; process 0 when it says nothing readable.
struct LockHolder {
  long process = 0;
  std::string host;

  bool operator==(const LockHolder&) const = default;
};

// The line the lock file holds for a holder, and the holder a line names.
std::string lockFileText(const LockHolder& holder);
LockHolder lockHolderNamed(std::string_view text);

// What came of taking a lock.
struct LockAnswer {
  enum class Kind {
    taken,  // this copy holds it now
    busy,   // another copy holds it: holder says who
    none,   // no lock file can be made there (a directory that may not be
            // written, say): no copy can keep its files there either
  };
  Kind kind = Kind::taken;
  LockHolder holder{};
  int errnoValue = 0;  // none: why the lock file could not be made
};

class DirectoryLock {
 public:
  explicit DirectoryLock(FileSystem& files) : files_(files) {}
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  ~DirectoryLock() { release(); }

  // Takes the lock of dir (a path ending in "/" or not). The lock held until
  // now, of this or another directory, is let go only once dir's is taken;
  // one that is not taken leaves it as it was.
  LockAnswer take(const std::string& dir);
  // Lets go of the lock and removes its file.
  void release();

  bool held() const { return file_.isOpen(); }
  // The directory the lock is held for, as take was given it and ending in
  // "/"; "" when none.
  const std::string& directory() const { return directory_; }

 private:
  FileSystem& files_;
  FileDescriptor file_;
  std::string directory_;
  std::string path_;
};

// The locks one run of the program holds. The first directory it holds the
// lock of, at its start, is its own for the whole run (its recovery copy is
// kept there): the start directory, or the one chosen instead of a start
// directory that another copy uses. Its data directory's lock is held while
// it is the data directory, and let go when the data directory moves on.
class RunLocks {
 public:
  explicit RunLocks(FileSystem& files) : files_(files), own_(files), data_(files) {}

  // Takes dir's lock as the data directory's. Busy: nothing changes. None
  // (no lock file can be made there): the data directory has no lock.
  LockAnswer useDataDirectory(const std::string& dir);
  // The start is over: from now on no directory becomes the run's own.
  void endStart() { starting_ = false; }
  // Lets go of every lock, as the end of the run does.
  void release();

  // Whether the data directory's lock is held, and for which directory.
  bool held() const { return dataIsOwn_ ? own_.held() : data_.held(); }
  const std::string& directory() const { return dataIsOwn_ ? own_.directory() : data_.directory(); }
  // The run's own directory; "" while it has none.
  const std::string& ownDirectory() const { return own_.directory(); }

 private:
  FileSystem& files_;
  DirectoryLock own_;
  DirectoryLock data_;
  bool dataIsOwn_ = true;
  bool starting_ = true;
};

}  // namespace tallix::platform
