#pragma once
// The number forms of the program, one set used everywhere: league file,
// screens, calculator, calendar and reports.
//
//   signed decimal form: a sign position (blank for zero and positive values,
//     "-" for negative ones) and the value in its shortest form: no point for
//     whole values, no zero before the point below 1, no trailing zeros, at
//     most 7 significant digits for single precision (16 for double), exponent
//     form from 10,000,000 up (single) or 1E16 up (double, with "D" for "E"),
//     and below 1 when the plain form would need more digits after the point
//     than that: " 80", " .8", "-3", " 156.3333", " 1.234568E+07", " .0000001",
//     " 1E-08". The plain integer and plain real formats are this form.
//   file form: the signed decimal form followed by one blank: " 12 ", "-3 ".
//   masks: "#" characters with at most one "."; the value is rounded to the
//     number of "#" after the point and right-aligned in the mask's width;
//     halves are rounded away from zero, a figure as its own shortest decimal
//     (0.145 gives 0.15); a value too wide is printed in full, "%" and the
//     rounded number without padding: "%123.5".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tallix::basics {

std::string signedDecimal(int value);
std::string signedDecimal(float value);
std::string signedDecimalDouble(double value);

// The signed decimal form without its sign's blank, as fields and messages
// show a figure: 150 as "150", -3 as "-3", 0.8 as ".8".
std::string trimmedDecimal(int value);
std::string trimmedDecimal(float value);

// File forms: the signed decimal form and one blank.
std::string integerField(int value);
std::string realField(float value);

std::string formatMask(double value, std::string_view mask);

// Reads a number the way the league file and the fields read it: optional
// blanks, a sign, digits with at most one point, an optional exponent (E or D).
// Returns false when the text is not such a number (letters, two points, ...).
bool parseNumber(std::string_view text, double& value);

// The number a typed entry stands for, as every form takes it: leading blanks
// skipped, an optional sign, digits with at most one point; whatever follows
// is ignored, and a text that holds no number at all is 0 ("12a" is 12,
// "abc" and "" are 0, " -.5" is -0.5).
double typedValue(std::string_view text);

// The number a text of decimal digits alone writes ("7", "0042"), when it has
// at most mostDigits of them (at most 9); none for an empty text, a sign, a
// blank or any other character.
std::optional<int> digitsValue(std::string_view text, std::size_t mostDigits);

}  // namespace tallix::basics
