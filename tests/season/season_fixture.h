#pragma once
// A generated season's week files in a scratch directory: the league-night
// test support's season (a new league, then five nights, a sub swapped in
// before the fourth), each week's file as the program must have saved it.
// The set-up file of the new league, which holds no games, is written too
// only when asked for; week(w) is the w-th night's.

#include <filesystem>
#include <string>
#include <vector>

#include "league/league.h"
#include "league/league_file.h"
#include "platform/file_system.h"
#include "season/season.h"
#include "support/scratch_directory.h"
#include "support/season_plan.h"

namespace tallix::testing {

class SeasonDirectory {
 public:
  enum class SetUp { left, written };
  explicit SeasonDirectory(season::Start start = season::Start::newSeason,
                           SetUp setUp = SetUp::left)
      : runs_(season::seasonRuns(start)) {
    std::filesystem::create_directory(data());
    if (setUp == SetUp::written) write(setUpFile(), runs_.front().league, 0);
    runs_.erase(runs_.begin());
    for (std::size_t w = 0; w < runs_.size(); ++w) {
      write(runs_[w].weekFile, runs_[w].league, w + 1);
    }
  }

  // The league of each week file, as the runs left it.
  const league::League& week(std::size_t w) const { return runs_[w].league; }
  std::size_t weeks() const { return runs_.size(); }
  const std::string& fileName(std::size_t w) const { return runs_[w].weekFile; }
  std::string setUpFile() const { return "00SETUP.TLX"; }

  std::string data() const { return scratch_.file("data"); }
  // The season the data directory holds now.
  tallix::season::Season read() const {
    platform::SystemFileSystem files;
    return tallix::season::readSeason(data(), files);
  }
  std::string path(const std::string& name) const { return data() + "/" + name; }
  const ScratchDirectory& scratch() const { return scratch_; }

  // Writes a week file in the data directory, its time `order` seconds into the season.
  void write(const std::string& name, const league::League& league, std::size_t order) const {
    writeBytes(name, league::formatLeagueFile(league), order);
  }
  void writeBytes(const std::string& name, const std::string& bytes, std::size_t order) const {
    scratch_.write("data/" + name, bytes);
    const auto start = std::filesystem::file_time_type(std::chrono::hours(24 * 365 * 30));
    std::filesystem::last_write_time(path(name), start + std::chrono::seconds(order));
  }

 private:
  ScratchDirectory scratch_;
  std::vector<season::Run> runs_;
};

}  // namespace tallix::testing
