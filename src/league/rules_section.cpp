/*
 * Turns the lines of the rules section into the fields of a LeagueSide's rules, and those fields
 * back into lines. Reading goes one entry at a time: readRule picks the branch by the key in its
 * plain form, and the value is matched after compact has taken out its blanks and capitals. A
 * value that fits no form is refused through the entry, which names its line. Writing takes the
 * rules as a whole and checks numbers against the limits the reader uses. The two directions meet
 * only in the texts and limits, so a changed form or range has to be changed on both sides.
 */
#include "league/rules_section.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "basics/plain_text.h"
#include "league/league.h"

namespace tallix::league {
namespace {

// The value as its forms are matched: no blanks, letters in lower case, so
// that "Average-10" and "average - 10" are the same.
std::string compact(std::string_view value) {
  // Blanks go wherever they stand, so the forms compared below must be spelled without them: "80 %
  // of average" is matched as "80%ofaverage".
  std::string out;
  for (char c : value) {
    if (c != ' ' && c != '\t') out += basics::lowerCase(c);
  }
  return out;
}

// The text after `before` and before `after` when the value has that form.
std::optional<std::string> between(const std::string& value, std::string_view before,
                                   std::string_view after) {
  // Tested first so that the two ends cannot overlap in a short value and the length taken below
  // cannot wrap. "average-10" with "average-" before and nothing after gives "10".
  if (value.size() < before.size() + after.size()) return std::nullopt;
  if (value.compare(0, before.size(), before) != 0) return std::nullopt;
  if (value.compare(value.size() - after.size(), after.size(), after) != 0) return std::nullopt;
  return value.substr(before.size(), value.size() - before.size() - after.size());
}

// Callers count on this not returning: yesOrNo, for one, goes on as if the value were one of its
// two words. The message quotes the value as it was typed, not its compact form.
[[noreturn]] void refuseValue(const SideEntry& entry, std::string_view forms) {
  entry.refuse("the " + plainWords(entry.key) + " " + basics::quotedForMessage(entry.value) +
               " is not " + std::string(forms));
}

// The vacancy scores pass a low of 1, because a 0 in those fields means that there is no such
// score.
int pins(const SideEntry& entry, std::string_view text, std::string_view what, int low = 0) {
  return wholeNumber(entry, text, low, mostRulePins, what);
}

bool yesOrNo(const SideEntry& entry) {
  const std::string value = compact(entry.value);
  if (value != "yes" && value != "no") refuseValue(entry, "yes or no");
  return value == "yes";
}

void readAbsenteeScore(const SideEntry& entry, LeagueRules& rules) {
  const std::string value = compact(entry.value);
  if (value == "typed") {
    rules.absenteeScore = AbsenteeScore::typed;
  } else if (const auto n = between(value, "average-", "")) {
    // Only the number that belongs to the chosen form is set; absenteePercent keeps what it had,
    // as absenteePins does in the branch below.
    rules.absenteeScore = AbsenteeScore::averageLess;
    rules.absenteePins = pins(entry, *n, "pins less");
  } else if (const auto p = between(value, "", "%ofaverage")) {
    rules.absenteeScore = AbsenteeScore::percentOfAverage;
    rules.absenteePercent = wholeNumber(entry, *p, 1, 100, "percentage");
  } else {
    refuseValue(entry, "typed, average - N or P % of average");
  }
}

void readVacancyScore(const SideEntry& entry, LeagueRules& rules) {
  const std::string value = compact(entry.value);
  // Cleared before any form is read, so that "off" or a single score leaves no women's score
  // behind. The writer takes 0 here as the sign to write one score.
  rules.vacancyScoreWomen = 0;
  if (value == "off") {
    rules.vacancyScore = 0;
    return;
  }
  // "men 150, women 130" arrives as "men150,women130": the comma is at 6, so the men's score is
  // the 3 characters from 3, and the women's starts at 12, after the 6 characters of ",women".
  if (value.rfind("men", 0) == 0) {
    const auto comma = value.find(",women");
    if (comma == std::string::npos) refuseValue(entry, "off, a score, or men S, women W");
    rules.vacancyScore = pins(entry, value.substr(3, comma - 3), "men's score", 1);
    rules.vacancyScoreWomen = pins(entry, value.substr(comma + 6), "women's score", 1);
    return;
  }
  // Anything but digits is refused here with the list of forms; a number outside the range goes on
  // to pins, whose refusal names the range instead.
  if (value.empty() || !std::all_of(value.begin(), value.end(), basics::isDigit)) {
    refuseValue(entry, "off, a score, or men S, women W");
  }
  rules.vacancyScore = pins(entry, value, "score", 1);
}

// "none" empties the rule, which is not the same as 0: a handicap cap of 0 is a cap, and an empty
// one is no cap.
void readNoneOrNumber(const SideEntry& entry, std::optional<int>& rule, int low, int high) {
  const std::string value = compact(entry.value);
  if (value == "none") {
    rule.reset();
  } else {
    rule = wholeNumber(entry, value, low, high, plainWords(entry.key));
  }
}

void readRule(const SideEntry& entry, LeagueSide& side) {
  LeagueRules& rules = side.rules;
  const std::string key = plainWords(entry.key);
  if (key == "absentee score") {
    readAbsenteeScore(entry, rules);
  } else if (key == "absentee handicap") {
    const std::string value = compact(entry.value);
    if (value != "own" && value != "none") refuseValue(entry, "own or none");
    rules.absenteeHandicap = value == "own";
  } else if (key == "vacancy score") {
    readVacancyScore(entry, rules);
  } else if (key == "vacancy handicap") {
    rules.vacancyHandicap = pins(entry, compact(entry.value), key);
  } else if (key == "handicap cap") {
    readNoneOrNumber(entry, rules.handicapCap, 0, mostRulePins);
  } else if (key == "negative handicap") {
    rules.negativeHandicap = yesOrNo(entry);
  } else if (key == "bye team") {
    // byeTeam is a plain number with 0 for no team, so the optional is only a go-between. The low
    // of 1 keeps a typed 0 from passing as "none".
    std::optional<int> team;
    readNoneOrNumber(entry, team, 1, maxTeams);
    rules.byeTeam = team.value_or(0);
  } else if (key == "earning rule") {
    const std::string value = compact(entry.value);
    if (value == "everypoint") {
      rules.earning = EarningRule::everyPoint;
    } else if (value == "average-" + std::to_string(earningAllowance) + "perbowler") {
      rules.earning = EarningRule::averageLessTen;
    } else {
      refuseValue(entry, "every point or average - 10 per bowler");
    }
  } else {
    // Refused rather than passed over, since a misspelled key would otherwise leave its rule at
    // the default without a word.
    entry.refuse("an unknown rule " + basics::quotedForMessage(entry.key));
  }
}

// A number of the rules as it is written, when the reader takes it back.
std::string written(int value, int low, int high, std::string_view what) {
  // The bounds given here must be those the reader applies to the same key, or a file could be
  // written that cannot be read again.
  if (value < low || value > high) {
    refuseToWriteSide(std::string(what) + " " + std::to_string(value) + " is not from " +
                      std::to_string(low) + " to " + std::to_string(high));
  }
  return std::to_string(value);
}

std::string absenteeScoreText(const LeagueRules& rules) {
  switch (rules.absenteeScore) {
    case AbsenteeScore::averageLess:
      return "average - " + written(rules.absenteePins, 0, mostRulePins, "absentee pins");
    case AbsenteeScore::percentOfAverage:
      return written(rules.absenteePercent, 1, 100, "absentee percentage") + " % of average";
    // This case leaves the switch for the return at the end, which also gives the function a
    // result for a value outside the enum.
    case AbsenteeScore::typed:
      break;
  }
  return "typed";
}

std::string vacancyScoreText(const LeagueRules& rules) {
  // The zeros are sorted out before written is called, as its range starts at 1 and would refuse
  // them. Scores of 150 and 130 give "men 150, women 130".
  if (rules.vacancyScore == 0) return "off";
  const std::string men = written(rules.vacancyScore, 1, mostRulePins, "vacancy score");
  if (rules.vacancyScoreWomen == 0) return men;
  return "men " + men + ", women " +
         written(rules.vacancyScoreWomen, 1, mostRulePins, "women's vacancy score");
}

SideLines writeRules(const LeagueSide& side) {
  const LeagueRules& rules = side.rules;
  // Rules equal to the defaults give no lines, and reading no lines leaves the defaults in place.
  if (rules == LeagueRules{}) return {};
  // A value out of range raises while the list is being built, so the caller gets the full list or
  // none of it.
  return {
      {"absentee score", absenteeScoreText(rules)},
      {"absentee handicap", rules.absenteeHandicap ? "own" : "none"},
      {"vacancy score", vacancyScoreText(rules)},
      {"vacancy handicap", written(rules.vacancyHandicap, 0, mostRulePins, "vacancy handicap")},
      {"handicap cap",
       rules.handicapCap ? written(*rules.handicapCap, 0, mostRulePins, "handicap cap") : "none"},
      {"negative handicap", rules.negativeHandicap ? "yes" : "no"},
      {"bye team", rules.byeTeam == 0 ? "none" : written(rules.byeTeam, 1, maxTeams, "bye team")},
      {"earning rule", rules.earning == EarningRule::everyPoint
                           ? "every point"
                           : "average - " + std::to_string(earningAllowance) + " per bowler"},
  };
}

}  // namespace

// The one way into this code from outside: the reader and writer above are local to the file and
// are reached through the section returned here.
SideSection rulesSection() {
  return {.name = "rules", .read = readRule, .write = writeRules};
}

}  // namespace tallix::league
