#pragma once
// How failures travel. A run-time failure of a command carries the program's
// error number to the one error recovery of the main loop. The fatal window and
// video-mode errors and the end of the program unwind to main, which restores
// the terminal, prints the message and exits. No library code calls exit.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace tallix::platform {

// The program's error numbers (the message for each belongs to the recovery).
namespace error {
inline constexpr int illegalFunctionCall = 5;
inline constexpr int outOfMemory = 7;
inline constexpr int outOfStringSpace = 14;
inline constexpr int deviceTimeout = 24;
inline constexpr int printerError = 27;
inline constexpr int badFileName = 52;
inline constexpr int fileNotFound = 53;
inline constexpr int deviceIoError = 57;
inline constexpr int diskFull = 61;
inline constexpr int inputPastEnd = 62;
inline constexpr int deviceUnavailable = 68;
inline constexpr int permissionDenied = 70;
inline constexpr int diskNotReady = 71;
inline constexpr int diskMediaError = 72;
inline constexpr int pathNotFound = 76;
// Not a number of the message table: a league file whose counts do not fit the
// tables or whose numbers are not numbers; the recovery names the file.
inline constexpr int badLeagueFile = 100;
// Not in the message table either: a file the user named that is larger than
// any file of its kind can be.
inline constexpr int fileTooLarge = 101;
}  // namespace error

// A run-time failure: its error number, what went wrong, and the file it is
// about (as the failing operation was given it; empty when it is about no
// file), so that the recovery names the right file whoever raised it.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(int number, const std::string& detail, std::string file = {})
      : std::runtime_error(detail), number_(number), file_(std::move(file)) {}
  int number() const { return number_; }
  const std::string& file() const { return file_; }
  // The words the failing device gave of it in its own language ("lp: The
  // printer or class does not exist."), UTF-8, for the user to read after
  // the recovery's message; empty when it gave none.
  const std::string& said() const { return said_; }
  RunTimeError& saying(std::string words) {
    said_ = std::move(words);
    return *this;
  }

 private:
  int number_;
  std::string file_;
  std::string said_;
};

// Ends the program with a message: "Too many windows.", "No window to remove.",
// "Not a supported video mode."
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The keyboard will give no more keys: the test's key script is used up, or
// the terminal has gone. Never caught by the error recovery, since every
// retry would wait for a key again.
class InputClosed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The program is told to end from outside: a hang-up or termination signal
// (signalNumber), or a terminal that has gone (signalNumber 0). It is thrown
// at the next key wait, so that the league in memory is whole, and unwinds to
// the top, where what is not saved is kept before the program ends.
class EndRequested : public InputClosed {
 public:
  EndRequested(const std::string& what, int signalNumber)
      : InputClosed(what), signalNumber_(signalNumber) {}
  int signalNumber() const { return signalNumber_; }

 private:
  int signalNumber_;
};

// The user confirmed the end of the program. An end for a fault (no menu
// file to run with) carries a failure status and the reason, for the line on
// standard error; a plain end neither.
class ProgramEnd : public std::exception {
 public:
  ProgramEnd() = default;
  ProgramEnd(int exitStatus, std::string reason)
      : exitStatus_(exitStatus), reason_(std::move(reason)) {}
  const char* what() const noexcept override { return "program ended"; }
  int exitStatus() const { return exitStatus_; }
  const std::string& reason() const { return reason_; }

 private:
  int exitStatus_ = 0;
  std::string reason_;
};

// The program's error number for a failed system call's errno.
int errorNumberForErrno(int errnoValue);

// A file error in a few words for a line of text ("permission denied", "the
// disk is full"); "error N" for a number without them.
std::string problemText(int number);

// The DOS error codes by which the toolkit's file services report a failure.
namespace dosError {
inline constexpr int invalidFunction = 1;
inline constexpr int fileNotFound = 2;
inline constexpr int pathNotFound = 3;
inline constexpr int tooManyOpenFiles = 4;
inline constexpr int accessDenied = 5;
inline constexpr int invalidHandle = 6;
inline constexpr int insufficientMemory = 8;
inline constexpr int invalidAccessCode = 12;
inline constexpr int invalidDrive = 15;
inline constexpr int noMoreFiles = 18;
inline constexpr int writeProtected = 19;
inline constexpr int driveNotReady = 21;
inline constexpr int seekError = 25;
inline constexpr int generalFailure = 31;
inline constexpr int sharingViolation = 32;
inline constexpr int diskFull = 39;
inline constexpr int fileExists = 80;
}  // namespace dosError

// The DOS error code for a failed system call's errno.
int dosErrorForErrno(int errnoValue);

}  // namespace tallix::platform
