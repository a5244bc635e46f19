#pragma once
// The league's web site from its season: static pages that need nothing but
// themselves (no scripts, nothing fetched), so that the site works from a
// file system, a USB stick or any static web server.
//
//   index.html       the latest week's standings, next week's pairs, the notes
//   weeks.html       the weeks, each linked
//   bowlers.html     every team's bowlers and the subs, each linked
//   week-NN.html     a week's matches, standings and recap
//   team-NN.html     a team's place and points by week, its bowlers
//   bowler-TT-S.html a bowler's weeks with a chart of average and handicap
//                    (-2, -3, ... for later lines of the same slot)
//   sub-SS.html      a sub's weeks, likewise
//   honours.html     the season's highs and achievements; honours.csv too
//   style.css        the one style sheet, for phones, desks and paper
//
// Every link is relative and leads to a page of the site. The site is
// written whole: into a new directory beside the target, which then takes
// its place, so that a failure leaves the old site as it was.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/atomic_directory.h"
#include "platform/file_system.h"
#include "reports/csv_tables.h"
#include "season/honours.h"
#include "season/published_names.h"
#include "season/season.h"

namespace tallix::season {

struct SiteSettings {
  std::string title;  // UTF-8; empty for the league's name
  HonourThresholds thresholds;
  reports::CsvMark csvMark = reports::CsvMark::byteOrderMark;  // of honours.csv
  std::string lang = "en";                                     // the pages' language
  NamesShown names = NamesShown::full;
  HiddenPeople hidden;  // the people not to publish
};

// Every file of the site of the season (which has at least one week).
std::vector<platform::NamedFile> siteFiles(const Season& season, const SiteSettings& settings);

// A week's page as the site has it, but on its own: its style sheet in it
// and no links, for a page read away from the site.
std::string weekPageOnItsOwn(const Season& season, std::size_t week, const SiteSettings& settings);

// True for the names the site's files are given, so that a directory
// holding nothing else can be replaced by a new site.
bool isSiteFileName(const std::string& name);

// Why a site was not written, in one line for the user.
class SiteProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The entries of the hidden people that name nobody of the season ("line
// 3: ..."), said to the secretary only: the site is not written.
class HiddenPeopleProblem : public std::runtime_error {
 public:
  explicit HiddenPeopleProblem(std::vector<std::string> lines)
      : std::runtime_error("hidden people not found"), lines_(std::move(lines)) {}
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

struct SiteWritten {
  std::size_t files = 0;
  int firstWeek = 0;
  int lastWeek = 0;
  std::vector<std::string> notes;  // the season's notes (code page 437)
};

// Reads the week files of dataDir and writes their site at outDir. Raises
// SiteProblem when there is no league file to make it of, when outDir is
// inside dataDir (or holds it), names a league file or another file, holds
// files that are not a site's, or cannot be written there; RunTimeError
// (with its file) when dataDir cannot be read, or the writing fails, the
// site that was there then left as it was.
SiteWritten writeSite(const std::string& dataDir, const std::string& outDir,
                      const SiteSettings& settings, platform::FileSystem& files);

}  // namespace tallix::season
