/*
 * Turns whatever exception stopped a command into a numbered failure and a short text, then brings
 * the screen back to a state the main loop can go on from. A catch block calls currentFailure to
 * sort the exception, and recoverFromError closes files and windows before it shows the text built
 * by errorMessage. A failure during that clean-up goes through currentFailure again and replaces
 * the one being reported.
 */
#include "shell/error_recovery.h"

#include <array>
#include <exception>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "forms/league_side_file.h"
#include "forms/prompts.h"
#include "league/side_file.h"
#include "platform/cp437.h"
#include "platform/errors.h"

namespace tallix::shell {
namespace {

struct FixedMessage {
  int number;
  const char* text;
};

// Keep the size in step with the rows: a missing row would leave an entry with number 0 and a null
// text, which errorMessage would make a string from.
constexpr std::array<FixedMessage, 14> fixedMessages{{
    {platform::error::illegalFunctionCall, "Illegal Function Call"},
    {platform::error::outOfMemory, "Out Of Memory"},
    {platform::error::outOfStringSpace, "Out of String Space"},
    {platform::error::deviceTimeout, "Device Timeout"},
    {platform::error::printerError, "Printer Error"},
    {platform::error::badFileName, "Bad Filename Or Number"},
    {platform::error::deviceIoError, "Device I/O Error"},
    {platform::error::diskFull, "Disk full"},
    {platform::error::inputPastEnd, "Input Past End Of File"},
    {platform::error::deviceUnavailable, "Device Unavailable"},
    {platform::error::permissionDenied, "Write protected Disk/ Permission Denided"},
    {platform::error::diskNotReady, "Disk Not Ready"},
    {platform::error::diskMediaError, "Disk Media Error"},
    {platform::error::pathNotFound, "Path Not Found"},
}};

// The widest message that still fits a message box on the screen.
constexpr std::size_t widestMessage = 74;

}  // namespace

std::string errorMessage(int number, const std::string& fileName) {
  if (number == platform::error::fileNotFound) return fileName + " Not Found";
  if (number == platform::error::badLeagueFile) {
    // The name goes first so that it is the part kept in full.
    std::string text = fileName + " is not a valid league file";
    // The added words take 27 characters, so a name of up to 47 fits the 74; with 48 the name is
    // dropped.
    if (text.size() > widestMessage) text = "Not a valid league file";
    return text;
  }
  if (number == platform::error::fileTooLarge) {
    std::string text = fileName + " is too large";
    if (text.size() > widestMessage) text = "The file is too large";
    return text;
  }
  for (const auto& message : fixedMessages) {
    if (message.number == number) return message.text;
  }
  return "An error--" + std::to_string(number) + " Trying to recover";
}

Failure currentFailure() {
  try {
    // Rethrows the exception being handled so that the clauses below can sort it by type; with
    // none being handled this ends in std::terminate.
    throw;
  } catch (const platform::RunTimeError& e) {
    return {e.number(), e.file(), e.said(), e.what()};
  } catch (const platform::FatalError&) {
    // Thrown on from here, it also leaves recoverFromError, whose own handler calls this function.
    throw;
  } catch (const platform::ProgramEnd&) {
    throw;
  } catch (const platform::InputClosed&) {
    throw;
  } catch (const std::bad_alloc&) {
    return {platform::error::outOfMemory, {}, {}};
  } catch (const std::length_error&) {
    return {platform::error::outOfStringSpace, {}, {}};
  } catch (const std::out_of_range&) {
    return {platform::error::illegalFunctionCall, {}, {}};
  } catch (const std::invalid_argument&) {
    return {platform::error::illegalFunctionCall, {}, {}};
  } catch (const std::exception&) {
    // This clause must stay last, since it would also take the standard exceptions sorted above.
    return {unexpectedFailure, {}, {}};
  }
}

void recoverFromError(forms::ScreenContext& ctx, Failure failure) {
  for (;;) {
    try {
      ctx.tk.dos.closeAllFiles();
      auto& windows = ctx.tk.windows;
      while (windows.windowCount() > 1) windows.closeWindow();
      const std::string name = std::filesystem::path(failure.file).filename().string();
      if (failure.number == platform::error::badLeagueFile && name == league::sideFileName) {
        // Not a league file: its own line and reason say what to mend.
        messageBox(ctx,
                   forms::sideFileRefusal(
                       platform::RunTimeError(failure.number, failure.detail, failure.file), ""));
        return;
      }
      std::string message = errorMessage(failure.number, name);
      if (!failure.said.empty()) {
        // Converted before the cut, so that the device's words count one byte per character; the
        // cut takes the end of those words first.
        message = (message + ": " + platform::utf8ToCp437(failure.said)).substr(0, widestMessage);
      }
      messageBox(ctx, message);
      return;
    } catch (...) {
      // The next pass starts from the top, so windows left open by the failed attempt are closed
      // too.
      failure = currentFailure();
    }
  }
}

}  // namespace tallix::shell
