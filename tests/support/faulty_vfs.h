#pragma once
// An SQLite file layer for the book's tests: the system's own, with a plan
// that can end the process (SIGKILL, as a kill or a power cut would) just
// before the Nth step that changes the disk (a write, a sync, a truncation
// or a removal), tear that write in half first, or refuse writes as a full
// disk does once a number of bytes is written.

#include <cstdint>

namespace tallix::ledger::testing {

inline constexpr const char* faultyVfsName = "tallix-faulty";

struct FaultPlan {
  bool armed = false;           // nothing happens, and nothing is counted, until armed
  int killAtStep = 0;           // 1..: the process is killed before that step; 0 never
  bool tearWrite = false;       // the killed step, when a write, writes half its bytes first
  std::int64_t bytesLeft = -1;  // writes past this many bytes fail as a full disk; -1 never
  int steps = 0;                // steps taken since armed
};

// Registers the file layer (once per process) with the plan it follows.
void useFaultPlan(FaultPlan* plan);

// Makes the file layer the one every book is opened through (the
// program's screens name none), with the plan; null gives the system's
// layer back.
void openBooksThroughFaults(FaultPlan* plan);

}  // namespace tallix::ledger::testing
