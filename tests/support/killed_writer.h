#pragma once
// A writer killed part way, as a kill -9 or a power cut finds it: the write
// runs in a child process whose file system holds it still at the chosen
// call (the nth write, fsync or rename, before it is made), where the child
// is killed with SIGKILL. What the write had done by then stays on the disk
// for the test to look at, and for a restart to clear away.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "support/faulty_file_system.h"

namespace tallix::testing {

class StoppingFileSystem : public FaultyFileSystem {
 public:
  StoppingFileSystem(FileCall call, int nth, int signalTo)
      : call_(call), nth_(nth), to_(signalTo) {}

  ssize_t write(int fd, const void* bytes, std::size_t size) override {
    stopAt(FileCall::write);
    return FaultyFileSystem::write(fd, bytes, size);
  }
  int fsync(int fd) override {
    stopAt(FileCall::fsync);
    return FaultyFileSystem::fsync(fd);
  }
  int rename(const std::string& from, const std::string& to) override {
    stopAt(FileCall::rename);
    return FaultyFileSystem::rename(from, to);
  }

 private:
  void stopAt(FileCall call) {
    if (call != call_ || ++seen_ != nth_) return;
    (void)!::write(to_, "s", 1);
    for (;;) ::pause();  // until the kill
  }

  FileCall call_;
  int nth_;
  int to_;
  int seen_ = 0;
};

// Runs write in a child stopped and killed at the nth call of that kind.
// The child's number, whose temporaries the write may have left; 0 when the
// write ended before it reached that call.
inline pid_t killWriterAt(FileCall call, int nth,
                          const std::function<void(platform::FileSystem&)>& write) {
  int stopped[2];
  if (::pipe(stopped) != 0) return 0;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(stopped[0]);
    StoppingFileSystem files(call, nth, stopped[1]);
    files.splitWrites(4096);
    try {
      write(files);
    } catch (...) {
    }
    ::_exit(0);
  }
  ::close(stopped[1]);
  char answer = 0;
  const bool reached = ::read(stopped[0], &answer, 1) == 1;
  ::close(stopped[0]);
  if (reached) ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return reached ? child : 0;
}

}  // namespace tallix::testing
