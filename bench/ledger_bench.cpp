// Recording a payment in the treasurer's book against the plainest way to
// keep one row: an INSERT of the same values in one transaction, on a
// database of the same journal mode and syncs in the same directory. The
// ratio says what the book's checks cost: the entry checked against the
// season's fee settings, the table's CHECKs, its foreign keys and its
// triggers. Run on the temporary directory's disk (where the syncs weigh
// most) and, where there is one, on a memory file system (/dev/shm), where
// the checks show alone. CPU and wall time apart: the disk's flush is wall
// time only.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ledger/book.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "ratio_reporter.h"

namespace {

namespace ledger = tallix::ledger;

// A fresh directory for one benchmark, removed at its end.
class BenchDirectory {
 public:
  explicit BenchDirectory(const std::filesystem::path& under)
      : path_(under / ("tallix-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string file(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::filesystem::path where(int place) {
  return place == 0 ? std::filesystem::temp_directory_path() : std::filesystem::path("/dev/shm");
}

bool usable(benchmark::State& state) {
  std::error_code unknown;
  if (std::filesystem::is_directory(where(static_cast<int>(state.range(0))), unknown)) return true;
  state.SkipWithError("no such directory");
  return false;
}

ledger::NewEntry payment(int n) {
  ledger::NewEntry entry;
  entry.date = "2027-01-14";
  entry.week = 1 + n % 30;
  entry.party = ledger::Party::bowler(1 + n % 36, 1 + n % 6, "Bowler " + std::to_string(n % 216));
  entry.cents = 1500;
  entry.method = "cash";
  return entry;
}

void BM_RecordPayment(benchmark::State& state) {
  if (!usable(state)) return;
  const BenchDirectory dir(where(static_cast<int>(state.range(0))));
  const tallix::platform::FixedClock clock({14, 1, 2027, 4, 21, 5});
  tallix::platform::SystemFileSystem files;
  ledger::Book book =
      ledger::Book::open(dir.file("LEDGER.DB"), ledger::BookAccess::write, files, clock);
  book.startSeason(
      "2027",
      {{{"Lanes", 1100, false}, {"Prize fund", 300, true}, {"League", 100, false}}, 30, true});
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(book.post(payment(n++)));
}

void BM_PlainInsert(benchmark::State& state) {
  if (!usable(state)) return;
  const BenchDirectory dir(where(static_cast<int>(state.range(0))));
  sqlite3* db = nullptr;
  sqlite3_open(dir.file("plain.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;"
               "CREATE TABLE entries (id INTEGER PRIMARY KEY, date TEXT, week INTEGER, "
               "team INTEGER, slot INTEGER, name TEXT, cents INTEGER, method TEXT)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO entries VALUES (NULL, ?1, ?2, ?3, ?4, ?5, ?6, ?7)", -1,
                     &insert, nullptr);
  int n = 0;
  for (auto _ : state) {
    const ledger::NewEntry entry = payment(n++);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_bind_text(insert, 1, entry.date.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, entry.week);
    sqlite3_bind_int(insert, 3, entry.party.team);
    sqlite3_bind_int(insert, 4, entry.party.slot);
    sqlite3_bind_text(insert, 5, entry.party.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert, 6, entry.cents);
    sqlite3_bind_text(insert, 7, entry.method.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

BENCHMARK(BM_RecordPayment)->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_PlainInsert)->Arg(0)->Arg(1)->UseRealTime();

void printRatios(const tallix::bench::RatioReporter& reporter) {
  using tallix::bench::Figure;
  std::printf("\n%-44s %8s %8s\n", "recording a payment / plain insert", "CPU", "wall");
  for (const auto& [arg, what] :
       {std::pair{"0", "on the disk"}, {"1", "on a memory file system"}}) {
    const std::string ours = std::string("BM_RecordPayment/") + arg;
    const std::string base = std::string("BM_PlainInsert/") + arg;
    const auto cpu = reporter.ratio(ours, base, Figure::cpuTime);
    const auto wall = reporter.ratio(ours, base, Figure::wallTime);
    if (cpu && wall) std::printf("%-44s %8.2f %8.2f\n", what, *cpu, *wall);
  }
}

}  // namespace

int main(int argc, char** argv) {
  return tallix::bench::runBenchmarks(
      argc, argv, [](const tallix::bench::RatioReporter& reporter) { printRatios(reporter); });
}
