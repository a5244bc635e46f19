#pragma once
// The one recovery from run-time failures after start-up: every open file is
// closed, the windows are closed down to the desktop, the failure is shown in
// a message box and the main loop goes on at the top of its next pass. The
// program's own ends (fatal window errors, the confirmed exit) and a keyboard
// that will give no more keys are never caught here.

#include <string>

#include "forms/screen_context.h"

namespace tallix::shell {

// A failure that carries no number of its own: a number outside the message
// table, so that the catch-all message shows.
inline constexpr int unexpectedFailure = 51;

// A failure as the recovery tells of it: its error number, the file it is
// about (empty when none) and the device's own words of it (UTF-8; empty
// when it gave none), said after the message.
struct Failure {
  int number = 0;
  std::string file;
  std::string said;
  std::string detail{};  // what went wrong, as the failure says it
};

// The message shown for an error number; fileName is the file named by "X
// Not Found" and the other file messages.
std::string errorMessage(int number, const std::string& fileName);

// The failure of the exception being handled; call only inside a catch
// block. The program's own ends are thrown on, as is anything that is not a
// std::exception.
Failure currentFailure();

// Closes every open file and every window but the desktop and tells the user,
// naming the failure's file by its name without the directory (a damaged
// side file with its line and reason); a failure while it does so is
// recovered from in turn, until the message has been shown.
void recoverFromError(forms::ScreenContext& ctx, Failure failure);

}  // namespace tallix::shell
