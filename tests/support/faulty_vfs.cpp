/*
 * Wraps SQLite's default file layer so that a test's plan can stop or refuse changes to the disk.
 * useFaultPlan fills in and registers the layer, xOpen pairs each file SQLite opens with one of
 * the system layer, and the other calls are handed on to that layer. Writes, truncations, syncs
 * and removals pass through step first, which counts them and may kill the process. The plan and
 * the layer are shared by the whole process without a lock, and useFaultPlan must run before a
 * file is opened here.
 */
#include "support/faulty_vfs.h"

#include <signal.h>
#include <sqlite3.h>

#include <cstring>

namespace tallix::ledger::testing {
namespace {

// The one file layer of the process and its plan: SQLite finds a layer by
// name, so the test's plan is reached through it.
sqlite3_vfs faultyVfs{};
// Not owned: the test keeps the plan alive for as long as it is set. While it is null, calls are
// only handed on.
FaultPlan* plan = nullptr;

// Null until useFaultPlan has stored the system layer in pAppData.
sqlite3_vfs* system() {
  return static_cast<sqlite3_vfs*>(faultyVfs.pAppData);
}

// base has to come first, because SQLite passes a pointer to it and realOf casts that back to the
// whole struct. real is a separate block, allocated in xOpen and freed in xClose.
struct FaultyFile {
  sqlite3_file base;
  sqlite3_file* real;  // the system layer's file, right after this one
};

sqlite3_file* realOf(sqlite3_file* file) {
  return reinterpret_cast<FaultyFile*>(file)->real;
}

// A step that changes the disk: counted, and the process killed where the
// plan says.
void step(const void* bytes = nullptr, int amount = 0, sqlite3_file* file = nullptr,
          sqlite3_int64 offset = 0) {
  // Steps before arming are not counted, so setting up a book does not shift the numbers.
  if (plan == nullptr || !plan->armed) return;
  ++plan->steps;
  // steps is at least 1 here, so a killAtStep of 0 never matches. With 3, two steps go through and
  // the process dies before the third is carried out.
  if (plan->steps != plan->killAtStep) return;
  // Only xWrite passes a file, so other steps are never torn. The half goes straight to the system
  // layer: of 4096 bytes, 2048 are written, without counting as another step.
  if (plan->tearWrite && file != nullptr && amount > 1) {
    file->pMethods->xWrite(file, bytes, amount / 2, offset);
  }
  ::raise(SIGKILL);
}

int xClose(sqlite3_file* file) {
  const int result = realOf(file)->pMethods->xClose(realOf(file));
  sqlite3_free(realOf(file));
  return result;
}
int xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}
int xWrite(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
  // The step comes before the space check, so a write refused for lack of space is counted too.
  step(bytes, amount, realOf(file), offset);
  if (plan != nullptr && plan->armed && plan->bytesLeft >= 0) {
    // A write that does not fit is refused whole and takes nothing from the room left. With 5000
    // bytes left, a write of 4096 leaves 904; another 4096 is then refused, but 500 would still
    // pass.
    if (plan->bytesLeft < amount) return SQLITE_FULL;
    plan->bytesLeft -= amount;
  }
  return realOf(file)->pMethods->xWrite(realOf(file), bytes, amount, offset);
}
int xTruncate(sqlite3_file* file, sqlite3_int64 size) {
  step();
  return realOf(file)->pMethods->xTruncate(realOf(file), size);
}
int xSync(sqlite3_file* file, int flags) {
  step();
  return realOf(file)->pMethods->xSync(realOf(file), flags);
}
int xFileSize(sqlite3_file* file, sqlite3_int64* size) {
  return realOf(file)->pMethods->xFileSize(realOf(file), size);
}
int xLock(sqlite3_file* file, int level) {
  return realOf(file)->pMethods->xLock(realOf(file), level);
}
int xUnlock(sqlite3_file* file, int level) {
  return realOf(file)->pMethods->xUnlock(realOf(file), level);
}
int xCheckReservedLock(sqlite3_file* file, int* out) {
  return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out);
}
int xFileControl(sqlite3_file* file, int op, void* arg) {
  return realOf(file)->pMethods->xFileControl(realOf(file), op, arg);
}
int xSectorSize(sqlite3_file* file) {
  return realOf(file)->pMethods->xSectorSize(realOf(file));
}
int xDeviceCharacteristics(sqlite3_file* file) {
  return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}

// Version 1 methods only: no shared memory (the book keeps no WAL) and no
// memory mapping, so every change goes through xWrite.
const sqlite3_io_methods faultyMethods{1,
                                       xClose,
                                       xRead,
                                       xWrite,
                                       xTruncate,
                                       xSync,
                                       xFileSize,
                                       xLock,
                                       xUnlock,
                                       xCheckReservedLock,
                                       xFileControl,
                                       xSectorSize,
                                       xDeviceCharacteristics,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* faulty = reinterpret_cast<FaultyFile*>(file);
  // SQLite calls xClose only on a file whose methods are set, so they stay null until the real
  // file is open.
  faulty->base.pMethods = nullptr;
  faulty->real = static_cast<sqlite3_file*>(sqlite3_malloc(system()->szOsFile));
  if (faulty->real == nullptr) return SQLITE_NOMEM;
  std::memset(faulty->real, 0, static_cast<std::size_t>(system()->szOsFile));
  const int result = system()->xOpen(system(), name, faulty->real, flags, outFlags);
  // No xClose will follow, so the block for the real file is freed here.
  if (result != SQLITE_OK || faulty->real->pMethods == nullptr) {
    sqlite3_free(faulty->real);
    return result;
  }
  faulty->base.pMethods = &faultyMethods;
  return SQLITE_OK;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
  // In SQLite's delete journal mode, removing the journal is what commits, so a kill here leaves a
  // transaction to be rolled back.
  step();
  return system()->xDelete(system(), name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return system()->xAccess(system(), name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return system()->xFullPathname(system(), name, size, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) {
  return system()->xDlOpen(system(), name);
}
void xDlError(sqlite3_vfs*, int size, char* out) {
  system()->xDlError(system(), size, out);
}
void (*xDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return system()->xDlSym(system(), handle, symbol);
}
void xDlClose(sqlite3_vfs*, void* handle) {
  system()->xDlClose(system(), handle);
}
int xRandomness(sqlite3_vfs*, int size, char* out) {
  return system()->xRandomness(system(), size, out);
}
int xSleep(sqlite3_vfs*, int microseconds) {
  return system()->xSleep(system(), microseconds);
}
int xCurrentTime(sqlite3_vfs*, double* out) {
  return system()->xCurrentTime(system(), out);
}

}  // namespace

void useFaultPlan(FaultPlan* newPlan) {
  // Set before the early return, so later calls change the plan without registering again.
  plan = newPlan;
  if (faultyVfs.zName != nullptr) return;
  // Null asks for the default layer. It is looked up before this one can become the default, or
  // the layer would wrap itself.
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  faultyVfs.iVersion = 1;
  // SQLite allocates this much for each file and hands it to xOpen.
  faultyVfs.szOsFile = static_cast<int>(sizeof(FaultyFile));
  faultyVfs.mxPathname = real->mxPathname;
  faultyVfs.zName = faultyVfsName;
  faultyVfs.pAppData = real;
  faultyVfs.xOpen = xOpen;
  faultyVfs.xDelete = xDelete;
  faultyVfs.xAccess = xAccess;
  faultyVfs.xFullPathname = xFullPathname;
  faultyVfs.xDlOpen = xDlOpen;
  faultyVfs.xDlError = xDlError;
  faultyVfs.xDlSym = xDlSym;
  faultyVfs.xDlClose = xDlClose;
  faultyVfs.xRandomness = xRandomness;
  faultyVfs.xSleep = xSleep;
  faultyVfs.xCurrentTime = xCurrentTime;
  sqlite3_vfs_register(&faultyVfs, 0);
}

void openBooksThroughFaults(FaultPlan* newPlan) {
  if (newPlan == nullptr) {
    // Without an earlier registration the system layer is still the default. Registering it again
    // with 1 only moves the default back; the faulty layer can still be found by name.
    if (faultyVfs.pAppData != nullptr) {
      sqlite3_vfs_register(static_cast<sqlite3_vfs*>(faultyVfs.pAppData), 1);
    }
    plan = nullptr;
    return;
  }
  useFaultPlan(newPlan);
  sqlite3_vfs_register(&faultyVfs, 1);
}

}  // namespace tallix::ledger::testing
