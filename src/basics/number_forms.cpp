#include "basics/number_forms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "basics/plain_text.h"

// Everything here goes through <charconv>, never printf or strtod: those follow
// the locale, and a league file must read the same whatever the user's locale.

namespace tallix::basics {
namespace {

// A value as its significant digits (no trailing zeros) and the power of ten of
// the first digit: 156.3333 is {"1563333", 2}.
struct Digits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// The digits of a to_chars scientific text ("-1.5633e+02").
Digits digitsOf(std::string_view s) {
  Digits out;
  if (!s.empty() && s.front() == '-') {
    out.negative = true;
    s.remove_prefix(1);
  }
  std::size_t e = s.find('e');
  for (char c : s.substr(0, e)) {
    if (c != '.') out.digits += c;
  }
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), out.exponent);
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

Digits significantDigits(double value, int significant) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                              significant - 1);
  return digitsOf(std::string_view(text, result.ptr));
}

// The fewest digits that give this single back (possibly more than 7).
Digits shortestDigits(float value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  return digitsOf(std::string_view(text, result.ptr));
}

// The form of the digits with at most `significant` of them: plain while it
// needs no more digits than that, exponent form otherwise (1E-07 is .0000001,
// 1E-08 is 1E-08; 9999999 is plain, 10000000 is 1E+07).
std::string formOf(const Digits& d, int significant, char exponentLetter) {
  const int n = static_cast<int>(d.digits.size());
  const int x = d.exponent;
  std::string out(1, d.negative ? '-' : ' ');
  if (x >= significant || (x < 0 && -x - 1 + n > significant)) {
    out += d.digits[0];
    if (n > 1) {
      out += '.';
      out.append(d.digits, 1);
    }
    out += exponentLetter;
    out += x < 0 ? '-' : '+';
    int magnitude = std::abs(x);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (x >= 0) {
    if (n <= x + 1) {
      out += d.digits;
      out.append(static_cast<std::size_t>(x + 1 - n), '0');
    } else {
      out.append(d.digits, 0, static_cast<std::size_t>(x + 1));
      out += '.';
      out.append(d.digits, static_cast<std::size_t>(x + 1));
    }
  } else {
    out += '.';
    out.append(static_cast<std::size_t>(-x - 1), '0');
    out += d.digits;
  }
  return out;
}

std::string specialForm(double value) {
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : " INF";
  return " 0";
}

std::string shortestForm(double value, int significant, char exponentLetter) {
  if (value == 0 || !std::isfinite(value)) return specialForm(value);
  return formOf(significantDigits(value, significant), significant, exponentLetter);
}

// The single a written form reads back as, the way the league file reads it.
std::optional<float> readBack(const std::string& text) {
  double value = 0;
  if (!parseNumber(text, value)) return std::nullopt;
  return static_cast<float>(value);
}

// The form of `digits` when there are at most 7 of them and it reads back as `value`.
std::optional<std::string> exactForm(float value, const Digits& digits) {
  if (digits.digits.size() > 7) return std::nullopt;
  std::string form = formOf(digits, 7, 'E');
  if (readBack(form) != value) return std::nullopt;
  return form;
}

// A single in at most 7 significant digits such that writing what is read
// back gives the same text again. A single that 7 digits give back exactly
// is written in the fewest digits that do; any other as the single its
// 7-digit rounding reads back as, so that both write the same text. Plain
// rounding to 7 digits is not enough: 1.0000001E+28 rounds to 1E+28, which
// reads back as a single just below it, whose rounding is 9.999999E+27.
std::string singleForm(float value) {
  if (value == 0 || !std::isfinite(value)) return specialForm(value);
  if (auto form = exactForm(value, shortestDigits(value))) return *form;
  const std::string rounded = shortestForm(value, 7, 'E');
  if (const auto nearest = readBack(rounded)) {
    if (auto form = exactForm(*nearest, shortestDigits(*nearest))) return *form;
  }
  return rounded;
}

// The decimal text a mask rounds: a figure (exactly a single-precision value)
// by its own shortest form, so that 0.145 stored as a figure rounds as 0.145
// and not as the binary value just below it; any other value by its shortest
// double form.
std::string plainDecimal(double magnitude) {
  char text[400];
  std::to_chars_result result;
  if (magnitude <= std::numeric_limits<float>::max() &&
      static_cast<double>(static_cast<float>(magnitude)) == magnitude) {
    result = std::to_chars(text, text + sizeof text, static_cast<float>(magnitude),
                           std::chars_format::fixed);
  } else {
    result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed);
  }
  return std::string(text, result.ptr);
}

// Adds one to the last digit of a digit string, carrying leftwards.
void incrementDigits(std::string& digits) {
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string signedDecimal(int value) {
  std::string digits = std::to_string(value);
  return value < 0 ? digits : " " + digits;
}

std::string signedDecimal(float value) {
  return singleForm(value);
}

std::string signedDecimalDouble(double value) {
  return shortestForm(value, 16, 'D');
}

std::string integerField(int value) {
  return signedDecimal(value) + " ";
}

std::string realField(float value) {
  return signedDecimal(value) + " ";
}

std::string formatMask(double value, std::string_view mask) {
  const auto point = mask.find('.');
  const bool hasPoint = point != std::string_view::npos;
  const auto leading = static_cast<int>(mask.substr(0, point).size());
  const auto decimals = hasPoint ? mask.size() - point - 1 : 0;

  std::string whole = "INF";
  std::string fraction(decimals, '0');
  if (std::isfinite(value)) {
    // Half away from zero on the decimal text: only the first dropped digit counts.
    std::string text = plainDecimal(std::fabs(value));
    const auto textPoint = text.find('.');
    whole = text.substr(0, textPoint);
    std::string dropped = textPoint == std::string::npos ? "" : text.substr(textPoint + 1);
    dropped.resize(decimals + 1, '0');
    std::string kept = whole + dropped.substr(0, decimals);
    if (dropped[decimals] >= '5') incrementDigits(kept);
    whole = kept.substr(0, kept.size() - decimals);
    fraction = kept.substr(kept.size() - decimals);
    whole.erase(0, whole.find_first_not_of('0'));
  }
  const bool zero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
  std::string sign = value < 0 && !zero ? "-" : "";

  std::string front = sign + whole;
  if (whole.empty() && static_cast<int>(front.size()) < leading) front += '0';
  std::string back = hasPoint ? "." + fraction : "";
  if (static_cast<int>(front.size()) > leading) return "%" + front + back;
  return rightAligned(front, static_cast<std::size_t>(leading)) + back;
}

std::string trimmedDecimal(int value) {
  return withoutBlanksAround(signedDecimal(value));
}

std::string trimmedDecimal(float value) {
  return withoutBlanksAround(signedDecimal(value));
}

double typedValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string plain;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (isDigit(text[i])) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    plain += text[i];
  }
  if (!digits) return 0;
  double value = 0;
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return value;
}

bool parseNumber(std::string_view text, double& value) {
  std::size_t i = 0;
  const std::size_t end = text.size();
  while (i < end && text[i] == ' ') ++i;

  // Rebuilt in the one form from_chars takes: [-]digits[.digits][e[-]digits].
  std::string plain;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  std::string whole;
  std::string fraction;
  while (i < end && isDigit(text[i])) whole += text[i++];
  bool point = i < end && text[i] == '.';
  if (point) {
    ++i;
    while (i < end && isDigit(text[i])) fraction += text[i++];
  }
  if (whole.empty() && fraction.empty()) return false;
  plain += whole.empty() ? "0" : whole;
  if (!fraction.empty()) plain += "." + fraction;

  if (i < end && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    plain += 'e';
    if (i < end && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') plain += '-';
      ++i;
    }
    std::size_t first = i;
    while (i < end && isDigit(text[i])) plain += text[i++];
    if (i == first) return false;
  }
  while (i < end && text[i] == ' ') ++i;
  if (i != end) return false;

  double parsed = 0;
  auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  if (result.ec != std::errc() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

std::optional<int> digitsValue(std::string_view text, std::size_t mostDigits) {
  if (text.empty() || text.size() > std::min<std::size_t>(mostDigits, 9)) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (!isDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace tallix::basics
