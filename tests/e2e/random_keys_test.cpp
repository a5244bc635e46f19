// Random keys through the whole program, from the title to wherever they
// lead: every screen the menu reaches, with league files to load, print and
// save. After every command the program's invariants must hold:
// - the league's counts fit its tables and every figure is a finite number;
// - what a pick list chose lies within the list (team, bowler, sub, lanes);
// - every window of the command is closed down to the desktop;
// - the menu file is as it was, unless the colours were set;
// - every league file the program wrote reads back, and writes the same bytes;
// - the recovery copy is there exactly while the league holds changes not
//   saved, and reads back as the league in memory;
// - no failure of the program's own making reaches the error recovery;
// - a run ended from outside (one in three, at a key of its own) starts again
//   with the league it held, taken from the recovery copy.
// A failure names the seed and prints the key script that reproduces it.
//
// In CI a fixed set of seeds runs, a few seconds in all. On request:
//   TALLIX_RANDOM_SECONDS=600   runs new seeds for that long and prints figures;
//   TALLIX_RANDOM_SEED=1234     runs that seed alone (with TALLIX_RANDOM_KEYS keys).

#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/session.h"
#include "league/league_file.h"
#include "league/recovery_copy_file.h"
#include "platform/errors.h"
#include "shell/error_recovery.h"

namespace tallix::shell {
namespace {

namespace fs = std::filesystem;

const std::string fixtures = std::string(TALLIX_SOURCE_DIR) + "/tests/e2e/fixtures/";

// A key and how often it is typed, against the others.
struct WeightedKey {
  const char* key;
  int weight;
};

// Mostly what a secretary types: Enter, digits, menu letters, Y and N, the
// arrows and Esc; now and then anything else the keyboard has.
constexpr WeightedKey keyTable[] = {
    {"{Enter}", 120}, {"{Esc}", 40},  {"{Up}", 25},       {"{Down}", 30},  {"{Left}", 12},
    {"{Right}", 15},  {"{PgUp}", 10}, {"{PgDn}", 10},     {"{Home}", 3},   {"{End}", 3},
    {"{Ins}", 3},     {"{Del}", 4},   {"{Backspace}", 6}, {"{Tab}", 3},    {"{F1}", 4},
    {"{F2}", 4},      {"{F3}", 1},    {"{F10}", 1},       {"{Ctrl-Y}", 2}, {"{Ctrl-U}", 1},
    {"{Ctrl-C}", 1},  {"0", 14},      {"1", 18},          {"2", 14},       {"3", 10},
    {"4", 10},        {"5", 8},       {"6", 8},           {"7", 6},        {"8", 6},
    {"9", 6},         {"-", 4},       {".", 2},           {",", 1},        {"+", 1},
    {"=", 1},         {"*", 1},       {"/", 1},           {" ", 6},        {"Y", 22},
    {"y", 6},         {"N", 10},      {"n", 4},           {"F", 8},        {"L", 8},
    {"E", 8},         {"P", 6},       {"O", 5},           {"S", 5},        {"W", 5},
    {"T", 4},         {"B", 3},       {"H", 3},           {"R", 3},        {"I", 2},
    {"M", 2},         {"D", 3},       {"A", 3},           {"U", 2},        {"a", 3},
    {"e", 3},         {"r", 2},       {"s", 2},           {"x", 2},        {"{#130}", 1},
    {"{#200}", 1},    {"{#0}", 1},    {"{#127}", 1},      {"{@71}", 1},    {"{@83}", 1},
};

// The week files in the start directory, in the file list's order.
const std::vector<std::pair<std::string, std::string>> weekFiles = {
    {"04TUE01.TLX", fixtures + "night_handicap_before.TLX"},
    {"05MAR02.TLX", leagueFixturePath},
    {"06MON01.TLX", fixtures + "night_scratch_before.TLX"},
    {"08FRI01.TLX", fixtures + "night_manual_before.TLX"},
};

// The keys of one run: past the title, most often a week loaded from the
// list, then random keys.
std::vector<std::string> keyScript(std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  std::vector<int> weights;
  for (const WeightedKey& k : keyTable) weights.push_back(k.weight);
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  std::vector<std::string> keys = {"{Enter}", "{Enter}"};
  if (random() % 4 != 0) {
    keys.insert(keys.end(), {"F", "{Enter}"});
    for (unsigned right = random() % weekFiles.size(); right > 0; --right)
      keys.push_back("{Right}");
    keys.push_back("{Enter}");
  }
  while (static_cast<int>(keys.size()) < count) keys.push_back(keyTable[pick(random)].key);
  return keys;
}

std::string joined(const std::vector<std::string>& keys, std::size_t count) {
  std::string script;
  for (std::size_t k = 0; k < count && k < keys.size(); ++k) script += keys[k];
  return script;
}

// The program's files go nowhere but the start directory and the
// directories below it: a data directory changed to somewhere else by the
// keys is refused writing, as a directory of another user would be.
class SandboxFileSystem : public testing::FaultyFileSystem {
 public:
  explicit SandboxFileSystem(fs::path root) : root_(fs::weakly_canonical(root)) {}
  int open(const std::string& path, int flags, int mode) override {
    const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0;
    if (writes && !inside(path)) return refuse();
    return FaultyFileSystem::open(path, flags, mode);
  }
  int rename(const std::string& from, const std::string& to) override {
    if (!inside(from) || !inside(to)) return refuse();
    return FaultyFileSystem::rename(from, to);
  }
  int unlink(const std::string& path) override {
    if (!inside(path)) return refuse();
    return FaultyFileSystem::unlink(path);
  }

 private:
  bool inside(const std::string& path) const {
    const fs::path full = fs::weakly_canonical(fs::absolute(path));
    const auto [end, _] = std::mismatch(root_.begin(), root_.end(), full.begin(), full.end());
    return end == root_.end();
  }
  static int refuse() {
    errno = EACCES;
    return -1;
  }
  fs::path root_;
};

// What the runs found, over all seeds.
struct Figures {
  int runs = 0;
  int hangUps = 0;
  long keys = 0;
  std::set<int> commands;
  std::map<int, int> errors;
};

// Error numbers that only a fault of the program gives: a figure or an
// argument outside its domain, memory, an exception of no kind of its own.
bool programFault(int number) {
  return number == platform::error::illegalFunctionCall || number == platform::error::outOfMemory ||
         number == platform::error::outOfStringSpace || number == unexpectedFailure;
}

class RandomRun {
 public:
  RandomRun(std::uint32_t seed, int keyCount, Figures& figures)
      : seed_(seed), keys_(keyScript(seed, keyCount)), figures_(figures) {
    // One run in three is ended from outside at a key of its own.
    std::mt19937 random(seed ^ 0x9e3779b9U);
    if (random() % 3 == 0)
      hangUpAt_ = 3 + static_cast<long>(random() % std::min<std::size_t>(keys_.size(), 800));
  }

  void run() {
    testing::ScratchDirectory dir;
    std::ostringstream messages;
    platform::SystemFileSystem system;
    provideStartFiles(dir.dir(), messages, system);
    for (const auto& [name, source] : weekFiles) dir.write(name, readBytes(source));
    dir.write("INVOICE.TXT", "Lane fees for March\r\n");
    menuFile_ = readBytes(dir.path() / "TALLIX.MNU");
    home_ = dir.path();

    HookedConsole console;
    platform::FixedClock clock{platform::Date{1, 3, 1989, 3}};
    testing::TestPrinter printer;
    SandboxFileSystem files(dir.path());
    platform::Platform pc{console, clock, printer, files};
    auto app = std::make_unique<App>(pc);
    app_ = app.get();
    console_ = &console;
    app->league.soundMode = 0;
    console.type(joined(keys_, keys_.size()));
    console.beforeKey = [&] {
      if (++taken_ == hangUpAt_) throw platform::EndRequested("ended by Hangup", SIGHUP);
    };
    app->commandEnded = [&](int choice, int errorNumber) { check(choice, errorNumber); };
    try {
      runProgram(*app);
    } catch (const platform::ProgramEnd&) {
    } catch (const platform::ScriptExhausted&) {
    } catch (const platform::EndRequested&) {
      ++figures_.hangUps;
      heldAtHangUp_ = app->league;  // as the program left it, on its way out
      startAgain(clock, printer, files);
    } catch (const std::exception& e) {
      fail(std::string("the program stopped: ") + e.what());
    }
    ++figures_.runs;
    figures_.keys += taken_;
  }

 private:
  // The next run after a hang-up takes what it held into memory again.
  void startAgain(platform::Clock& clock, platform::Printer& printer, platform::FileSystem& files) {
    std::error_code error;
    fs::current_path(home_, error);  // started again from the same directory
    HookedConsole console;
    platform::Platform pc{console, clock, printer, files};
    auto next = std::make_unique<App>(pc);
    const bool unsaved = heldAtHangUp_->present() && heldAtHangUp_->dataChanged == "T";
    console.type(std::string(pastTitle) + "{Enter}");
    try {
      runProgram(*next);
    } catch (const platform::ScriptExhausted&) {
    }
    const auto& now = next->league;
    if (!unsaved) {
      if (now.present()) fail("after the hang-up, a league was offered that was saved");
      return;
    }
    if (league::formatLeagueFile(now) != league::formatLeagueFile(*heldAtHangUp_) ||
        !(now.night == heldAtHangUp_->night) || now.dataChanged != "T") {
      fail("after the hang-up, the next run took another league than the one in memory");
    }
  }

  void fail(const std::string& what) {
    if (failed_) return;  // the first failure of a run is the one to reproduce
    failed_ = true;
    ADD_FAILURE() << what << "\nseed " << seed_ << ", after " << taken_ << " keys"
                  << (hangUpAt_ > 0 ? ", ended from outside at key " + std::to_string(hangUpAt_)
                                    : std::string())
                  << "; the keys that reproduce it:\n"
                  << joined(keys_, static_cast<std::size_t>(taken_)) << "\nthe screen:\n"
                  << platform::screenDump(console_->lastPresented());
  }

  void check(int choice, int errorNumber) {
    figures_.commands.insert(choice);
    if (errorNumber != 0) ++figures_.errors[errorNumber];
    if (programFault(errorNumber)) {
      fail("command " + std::to_string(choice) + " ended in error " + std::to_string(errorNumber));
    }
    const auto& l = app_->league;
    const int windows = app_->tk.windows.windowCount();
    if (windows != 1) {
      fail("command " + std::to_string(choice) + " left " + std::to_string(windows - 1) +
           " windows open");
    }
    checkLeague(choice, l, app_->state);
    checkFiles(choice);
  }

  void checkLeague(int choice, const league::League& l, const forms::ScreenState& chosen) {
    const auto where = "after command " + std::to_string(choice) + ": ";
    if (l.teamCount < 0 || l.teamCount > league::maxTeams || l.bowlersPerTeam < 0 ||
        l.bowlersPerTeam > league::maxBowlersPerTeam || l.subCount < 0 ||
        l.subCount > league::maxSubs) {
      fail(where + "counts outside the tables: " + std::to_string(l.teamCount) + " teams, " +
           std::to_string(l.bowlersPerTeam) + " bowlers, " + std::to_string(l.subCount) + " subs");
      return;
    }
    bool finite = std::isfinite(l.handicapPercent);
    for (const auto& team : l.figures) {
      for (const auto& line : team) {
        for (float f : line) finite = finite && std::isfinite(f);
      }
    }
    for (const auto& sub : l.subFigures) {
      for (float f : sub) finite = finite && std::isfinite(f);
    }
    for (float f : l.highScores) finite = finite && std::isfinite(f);
    for (float f : l.reservedValues) finite = finite && std::isfinite(f);
    if (!finite) fail(where + "a figure is not a finite number");

    // What the command's pickers chose lies within their lists (a choice of
    // an earlier command may stand for a record that a settings change has
    // taken away since).
    const bool swap = choice == 306 && l.subCount > 0;
    const bool team = choice == 301 || choice == 302 || (swap && chosen.currentSub != 0);
    const bool slot =
        (choice == 302 || (swap && chosen.currentSub != 0)) && chosen.currentTeam != 0;
    const bool sub = (choice == 303 && l.subCount > 0) || swap;
    if ((team && (chosen.currentTeam < 0 || chosen.currentTeam > l.teamCount)) ||
        (slot && (chosen.currentSlot < 0 || chosen.currentSlot > l.bowlersPerTeam)) ||
        (sub && (chosen.currentSub < 0 || chosen.currentSub > l.subCount))) {
      fail(where + "a pick outside its list: team " + std::to_string(chosen.currentTeam) +
           ", slot " + std::to_string(chosen.currentSlot) + ", sub " +
           std::to_string(chosen.currentSub));
    }
  }

  void checkFiles(int choice) {
    const auto where = "after command " + std::to_string(choice) + ": ";
    const std::string menu = readBytes(home_ / "TALLIX.MNU");
    if (choice == 501 || choice == 502) {
      menuFile_ = menu;
    } else if (menu != menuFile_) {
      fail(where + "the menu file changed");
      menuFile_ = menu;
    }
    checkRecoveryCopy(where);
    // Every league file written since the last look reads back as written.
    std::error_code error;
    std::set<fs::path> dirs = {home_, fs::current_path(error)};
    for (const fs::path& d : dirs) {
      for (const auto& entry : fs::directory_iterator(d, error)) {
        const auto name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.size() < 4 || name.substr(name.size() - 4) != ".TLX") {
          continue;
        }
        const std::string bytes = readBytes(entry.path());
        auto& seen = seenFiles_[entry.path()];
        if (seen == bytes) continue;
        seen = bytes;
        if (isFixture(bytes)) continue;
        league::League loaded;
        try {
          league::parseLeagueFile(bytes, loaded);
          if (league::formatLeagueFile(loaded) != bytes) {
            fail(where + name + " reads back as another file");
          }
        } catch (const std::exception& e) {
          fail(where + name + " does not load: " + e.what());
        }
      }
    }
  }

  void checkRecoveryCopy(const std::string& where) {
    const auto& l = app_->league;
    const fs::path path = home_ / std::string(league::recoveryCopyName);
    const bool unsaved = l.present() && l.dataChanged == "T";
    if (app_->recoveryCopy.failure != 0) return;  // the start directory refused it: said once
    if (fs::exists(path) != unsaved) {
      fail(where + (unsaved ? "no recovery copy of the league not saved"
                            : "a recovery copy of a league that is saved"));
      return;
    }
    if (!unsaved) return;
    league::League held;
    try {
      league::parseRecoveryCopy(readBytes(path), held);
    } catch (const std::exception& e) {
      fail(where + "the recovery copy does not read: " + e.what());
      return;
    }
    if (league::formatLeagueFile(held) != league::formatLeagueFile(l) || !(held.night == l.night)) {
      fail(where + "the recovery copy holds another league than the one in memory");
    }
  }

  static bool isFixture(const std::string& bytes) {
    for (const auto& [name, source] : weekFiles) {
      if (readBytes(source) == bytes) return true;
    }
    return false;
  }

  std::uint32_t seed_;
  std::vector<std::string> keys_;
  Figures& figures_;
  App* app_ = nullptr;
  HookedConsole* console_ = nullptr;
  fs::path home_;
  std::string menuFile_;
  std::map<fs::path, std::string> seenFiles_;
  long taken_ = 0;
  long hangUpAt_ = -1;
  std::optional<league::League> heldAtHangUp_;
  bool failed_ = false;
};

long fromEnvironment(const char* name, long otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : otherwise;
}

TEST(RandomKeys, EveryCommandLeavesTheProgramWhole) {
  Figures figures;
  const long keysPerRun = fromEnvironment("TALLIX_RANDOM_KEYS", 1000);
  const long seconds = fromEnvironment("TALLIX_RANDOM_SECONDS", 0);
  const long onlySeed = fromEnvironment("TALLIX_RANDOM_SEED", -1);
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  if (onlySeed >= 0) {
    RandomRun(static_cast<std::uint32_t>(onlySeed), static_cast<int>(keysPerRun), figures).run();
  } else if (seconds > 0) {
    std::uint32_t seed = static_cast<std::uint32_t>(std::random_device{}());
    while (elapsed() < static_cast<double>(seconds) && !::testing::Test::HasFailure()) {
      RandomRun(seed++, static_cast<int>(keysPerRun), figures).run();
    }
  } else {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
      RandomRun(seed, static_cast<int>(keysPerRun), figures).run();
    }
  }
  std::ostringstream report;
  report << "random keys: " << figures.runs << " runs (" << figures.hangUps
         << " ended from outside and started again), " << figures.keys << " keys, "
         << figures.commands.size() << " commands reached in " << elapsed() << " s; errors:";
  for (const auto& [number, count] : figures.errors) report << " " << number << " x" << count;
  report << "; commands:";
  for (int c : figures.commands) report << " " << c;
  std::cout << report.str() << "\n";
}

}  // namespace
}  // namespace tallix::shell
