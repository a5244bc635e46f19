#pragma once
// Keeping the recovery copy and offering it back (not the error recovery,
// error_recovery.h). The copy of the league in memory (its file is
// league/recovery_copy_file.h) is kept in the run's own directory (the start
// directory, or the one chosen at the start instead of a start directory
// another copy is using; platform::RunLocks): written
// whenever the league holds changes not saved that the copy does not hold yet
// (at every return to the menu, after every confirmed team of a night, after
// each step of a new league, and when the program is ended from outside),
// removed once nothing is unsaved (after a save or a load, and so before a
// clean end). At the next start it is offered to be taken into memory as the
// unsaved league; a damaged one, or one not taken, is set aside under a name
// of its own. The user's week files are never written here.

#include <string>

namespace tallix::shell {

struct App;

// What the program knows of its copy.
struct RecoveryCopyState {
  bool onDisk = false;      // a copy of this run's league is there
  std::string writtenBody;  // what it holds, without the time it was written
  // False when a copy the program may not replace is there (one that could
  // not be set aside): no copy is kept while the program runs.
  bool usable = true;
  int failure = 0;  // the error number of the last write that failed
  bool failureTold = false;
};

// Brings the copy up to date with the league. A failed write is remembered
// and, with tell, said in a message box the first time (what failed, and
// that the work goes on), and again once the copy is written after it; it
// never stops what the program is doing.
void keepRecoveryCopy(App& app, bool tell);

// At the start, before the first command: a copy left by an earlier run is
// said and offered (what it holds, from when); one that cannot be read is
// said and set aside. A copy worked in another data directory goes on
// there: taken, that directory is the data directory, its lock held; where
// it cannot be (gone, held by another copy) the copy is said and waits for
// the next start. True when a copy was taken into memory.
bool offerRecoveryCopy(App& app);

}  // namespace tallix::shell
