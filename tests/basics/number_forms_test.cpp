/*
 * Checks numbers on their way to text and back: the plain signed forms in single and double
 * precision, the file fields built on them, the fixed-width masks, and the two readers, typedValue
 * for keyed input and the stricter parseNumber. The tests at the end tie both directions together,
 * since a figure that is written, read and written again must not drift.
 */
#include "basics/number_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace tallix::basics {
namespace {

TEST(NumberForms, TypedValueTakesTheLeadingNumber) {
  // Reading stops at the first character that does not fit, and no number at all gives 0.
  // Exponents are not read here, so "1e5" is 1, while parseNumber makes it 100000.
  const std::vector<std::pair<const char*, double>> cases = {
      {"12", 12},  {"  80", 80},   {".8", 0.8},    {"-150", -150}, {"+7", 7},
      {"12a", 12}, {"1.5.2", 1.5}, {"abc", 0},     {"", 0},        {"   ", 0},
      {"-", 0},    {".", 0},       {" -.5", -0.5}, {"3 4", 3},     {"1e5", 1},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(typedValue(text), expected) << text;
}

TEST(NumberForms, SinglePrecisionSignedDecimal) {
  struct Case {
    float value;
    const char* expected;
  };
  // A single shows at most seven significant digits, and a blank stands where a minus would.
  // 12345678 needs eight digits and so turns to an exponent; .001234567 has only seven, but would
  // need nine places after the point.
  const std::vector<Case> cases = {
      {80, " 80"},
      {.8f, " .8"},
      {156.3333f, " 156.3333"},
      {12345678, " 1.234568E+07"},
      {-3, "-3"},
      {0, " 0"},
      {-0.0f, " 0"},
      {-.5f, "-.5"},
      {-1234.5f, "-1234.5"},
      {9999999, " 9999999"},
      {10000000, " 1E+07"},
      {1e20f, " 1E+20"},
      {3.4e38f, " 3.4E+38"},
      {1.0f / 3, " .3333333"},
      {2.0f / 3, " .6666667"},
      {.0001f, " .0001"},
      {1e-7f, " .0000001"},   // seven digits after the point still plain
      {1e-8f, " 1E-08"},      // eight would be needed
      {1.5e-7f, " 1.5E-07"},  // so would this
      {.001234567f, " 1.234567E-03"},
      {-.001234567f, "-1.234567E-03"},
      {.01f, " .01"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(signedDecimal(c.value), c.expected) << "value " << c.value;
  }
}

TEST(NumberForms, DoubleAndIntegerSignedDecimal) {
  EXPECT_EQ(signedDecimal(12), " 12");
  EXPECT_EQ(signedDecimal(-3), "-3");
  EXPECT_EQ(signedDecimal(0), " 0");
  // A double has room for 16 digits, so 12345678 stays plain here, and its exponent is marked D
  // instead of E.
  EXPECT_EQ(signedDecimalDouble(12345678), " 12345678");
  EXPECT_EQ(signedDecimalDouble(9999999999999998), " 9999999999999998");
  EXPECT_EQ(signedDecimalDouble(1e16), " 1D+16");
  EXPECT_EQ(signedDecimalDouble(1.0 / 3), " .3333333333333333");
  EXPECT_EQ(signedDecimalDouble(0.1), " .1");
  EXPECT_EQ(signedDecimalDouble(-42.25), "-42.25");
  EXPECT_EQ(signedDecimalDouble(1e-16), " .0000000000000001");
  EXPECT_EQ(signedDecimalDouble(1e-17), " 1D-17");
}

TEST(NumberForms, FileFormsEndInOneBlank) {
  EXPECT_EQ(integerField(12), " 12 ");
  EXPECT_EQ(integerField(-3), "-3 ");
  EXPECT_EQ(realField(80), " 80 ");
  EXPECT_EQ(realField(.8f), " .8 ");
  EXPECT_EQ(realField(12345678), " 1.234568E+07 ");
}

TEST(NumberForms, Masks) {
  struct Case {
    double value;
    const char* mask;
    const char* expected;
  };
  // The sign needs a place of its own: -12 fills "###" but overflows "##". The single nearest
  // 0.145 is about 0.144999996, which would round to 0.14 by its exact value; its written digits
  // give 0.15.
  const std::vector<Case> cases = {
      {80, "###", " 80"},
      {0, "###", "  0"},
      {156.3333, "####.#", " 156.3"},
      {156.3333, "###.#", "156.3"},
      {0.5, "##.##", " 0.50"},
      {0.5, ".##", ".50"},
      {2.5, "#", "3"},  // halves away from zero
      {-2.5, "##", "-3"},
      {9.94, "#.#", "9.9"},
      {-0.78, "##.##", "-0.78"},
      {-0.78, "#.##", "-.78"},  // the sign takes the place of the zero
      {-0.4, "###", "  0"},     // rounds to zero: no sign
      {-0.004, "#.##", "0.00"},
      {static_cast<float>(0.145), "#.##", "0.15"},  // a figure rounds as it reads
      {-12, "###", "-12"},
      // Too wide: "%" and the rounded number without padding.
      {-12, "##", "%-12"},
      {123.456, "##.#", "%123.5"},
      {9.96, "#.#", "%10.0"},
      {1.5, ".##", "%1.50"},
      {1234567, "###", "%1234567"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatMask(c.value, c.mask), c.expected) << c.value << " in " << c.mask;
  }
}

TEST(NumberForms, ParseAcceptsEveryWrittenFormAndUsualNotations) {
  struct Case {
    const char* text;
    double expected;
  };
  const std::vector<Case> cases = {
      {" 12 ", 12},
      {"-3 ", -3},
      {" .8", 0.8},
      {"156.3333", 156.3333},
      {" 1.234568E+07", 1.234568e7},
      {" 1D+16", 1e16},
      {"1e5", 1e5},
      {"2.5e-3", 2.5e-3},
      {"+5", 5},
      {"5.", 5},
      {"-0", 0},
      {"  .0000001  ", 1e-7},
  };
  for (const auto& c : cases) {
    // No case expects -999, so a value left unset would show.
    double value = -999;
    EXPECT_TRUE(parseNumber(c.text, value)) << c.text;
    EXPECT_DOUBLE_EQ(value, c.expected) << c.text;
  }
  // The whole text has to be one number, blanks at the ends aside; 1E999 is refused because it is
  // beyond a double's range.
  for (const char* bad : {"", " ", "abc", "12a", "1.2.3", "E5", "1E", "1E+", "-", ".", "1 2", "1,5",
                          "0x10", "- 3", "1E999"}) {
    double value = 7;
    EXPECT_FALSE(parseNumber(bad, value)) << '"' << bad << '"';
    EXPECT_EQ(value, 7) << "left unchanged by " << bad;
  }
}

// Writing a figure, reading it back and writing that gives the same text.
void expectStable(float f) {
  // The value read back is narrowed to single before it is written again, because the comparison
  // is between two single-precision figures.
  const std::string first = realField(f);
  double back = 0;
  ASSERT_TRUE(parseNumber(first, back)) << first;
  EXPECT_EQ(realField(static_cast<float>(back)), first) << "first written from " << f;
}

// Copying the bytes gives the single with exactly this bit pattern; a cast would convert the
// number instead.
float fromBits(std::uint32_t bits) {
  float f = 0;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

TEST(NumberForms, WrittenFiguresWriteTheSameAfterReadingBack) {
  for (float f : {80.f, .8f, 156.3333f, -3.f, 12345678.f, 1e-8f, .001234567f, 199.5f, 3.4e38f,
                  1.0000001e28f, 9.999999e27f, std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min()}) {
    expectStable(f);
    expectStable(-f);
  }
  // Where rounding to 7 digits crosses a power of ten: the singles on both
  // sides of each.
  for (int power = -45; power <= 38; ++power) {
    // Takes 200 neighbouring singles on each side of the power. At the small end the downward walk
    // reaches 0 and stays there.
    const float near = static_cast<float>(std::pow(10.0, power));
    float below = near;
    float above = near;
    for (int step = 0; step < 200; ++step) {
      expectStable(below);
      expectStable(above);
      below = std::nextafter(below, 0.f);
      above = std::nextafter(above, std::numeric_limits<float>::infinity());
    }
  }
  // And singles spread over every exponent.
  for (std::uint64_t bits = 0; bits < 0x7F800000u; bits += 40503) {
    expectStable(fromBits(static_cast<std::uint32_t>(bits)));
  }
}

TEST(NumberForms, ASingleJustBelowAPowerOfTenIsWrittenAsThePower) {
  // 1E+28 reads back as the single just below it, which was written
  // 9.999999E+27 and so read back as another.
  EXPECT_EQ(signedDecimal(1.0000001e28f), " 1E+28");
  EXPECT_EQ(signedDecimal(1e28f), " 1E+28");
}

}  // namespace
}  // namespace tallix::basics
