/*
 * Tests the engine's conversions between text and numbers: reading integers and decimals from
 * text, writing reals and integers back as text, rounding a value to a multiple of a step, and
 * checking what a number field may hold. Most suites are parameterised, and each case's name
 * becomes the test name through the lambda given to the instantiation. Real values are compared
 * with exact equality, so every expected double must be the exact one the conversion yields. The
 * fraction checks pair decimalFromText with formatReal to show that a last-bit error in reading
 * does not reach the shown text.
 */
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace gaspipe {
namespace {

// One reading case; the name becomes the test suffix, so it must be unique and made only of
// letters and digits.
struct IntegerCase {
  const char* name;
  const char* text;
  std::int32_t value;
};

class IntegerConversion : public testing::TestWithParam<IntegerCase> {};

// The expected values show that reading stops at the first non-digit after an optional sign and
// wraps modulo 2^32; for example, "4294967297" is 2^32 + 1 and reads as 1.
TEST_P(IntegerConversion, readsLeadingDigits) { EXPECT_EQ(integerFromText(GetParam().text), GetParam().value); }

// "LeadingBlank" giving 0 shows that no blank is skipped before the sign, unlike the decimal
// reader below.
INSTANTIATE_TEST_SUITE_P(
    NumberText, IntegerConversion,
    testing::Values(IntegerCase{"Empty", "", 0}, IntegerCase{"TrailingLetters", "12abc", 12},
                    IntegerCase{"LeadingBlank", " 5", 0}, IntegerCase{"Minus", "-7", -7}, IntegerCase{"Plus", "+7", 7},
                    IntegerCase{"OnlySign", "-", 0}, IntegerCase{"StopsAtPoint", "3.9", 3},
                    IntegerCase{"WrapsPastInt32", "2147483648", std::numeric_limits<std::int32_t>::min()},
                    IntegerCase{"WrapsPastUint32", "4294967297", 1}),
    [](const testing::TestParamInfo<IntegerCase>& info) { return std::string(info.param.name); });

struct DecimalCase {
  const char* name;
  const char* text;
  double value;
};

class DecimalConversion : public testing::TestWithParam<DecimalCase> {};

// The decimal reader skips commas, blanks and signs that are not leading, so "1,5" reads as 15 and
// "5-" as 5.
TEST_P(DecimalConversion, readsDigitByDigit) { EXPECT_EQ(decimalFromText(GetParam().text), GetParam().value); }

// A second point ends the scan ("1.2.3" gives 1.2), and inside the exponent a blank ends it, so
// "1e -3" keeps 1.
INSTANTIATE_TEST_SUITE_P(
    NumberText, DecimalConversion,
    testing::Values(DecimalCase{"Empty", "", 0.0}, DecimalCase{"CommaIsSkipped", "1,5", 15.0},
                    DecimalCase{"BlankIsSkipped", "1 000", 1000.0}, DecimalCase{"LeadingPlusIsSkipped", "+5", 5.0},
                    DecimalCase{"TrailingMinusIsSkipped", "5-", 5.0}, DecimalCase{"Letters", "abc", 0.0},
                    DecimalCase{"SecondPointEndsScan", "1.2.3", 1.2}, DecimalCase{"Exponent", "1e3", 1000.0},
                    DecimalCase{"UpperCaseExponent", "2E-2", 0.02}, DecimalCase{"EmptyExponent", "1e", 1.0},
                    DecimalCase{"BlankStopsExponent", "1e -3", 1.0}, DecimalCase{"Negative", "-2.5", -2.5},
                    DecimalCase{"OneEighth", "0.125", 0.125}, DecimalCase{"PointFirst", ".5", 0.5},
                    // The place value is 0.1 carried in extended precision: the
                    // tenths digit lands on the upper of two equally near doubles.
                    DecimalCase{"NotCorrectlyRounded", "0.3", 0.30000000000000004},
                    DecimalCase{"ZeroWithHugeExponent", "0e99999", 0.0},
                    DecimalCase{"BeyondDoubleRange", "1e400", std::numeric_limits<double>::infinity()}),
    [](const testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });

// Each fractional digit: p := p * 0.1 (extended, rounded to double), then
// value := value + digit * p (extended, rounded to double).
double byDigitRule(double whole, const char* fraction) {
  // The variables are volatile so each step is stored as a double and rounded there, rather than
  // kept in a wider register across iterations.
  volatile double value = whole;
  volatile double place = 1.0;
  for (const char* c = fraction; *c; ++c) {
    // For the first digit, place becomes 0.1 computed in long double and then rounded to the
    // nearest double.
    place = static_cast<double>(place * 0.1L);
    // The digit times the place is formed in long double, and the sum is rounded to double once
    // per digit.
    value = static_cast<double>(value + static_cast<long double>(*c - '0') * place);
  }
  return value;
}

// With 35 fractional digits, far beyond double precision, the reader must still match the
// per-digit rule step by step, including the later digits that barely move the value.
TEST(DecimalConversionOfFractions, followsTheDigitRuleForManyDigits) {
  EXPECT_EQ(decimalFromText("3.14159265358979323846264338327950288"),
            byDigitRule(3.0, "14159265358979323846264338327950288"));
  EXPECT_EQ(decimalFromText("0.000725"), byDigitRule(0.0, "000725"));
  EXPECT_EQ(decimalFromText("0.0354"), byDigitRule(0.0, "0354"));
}

// These texts read as doubles that may differ from the nearest double in the last bit, yet
// fifteen-digit formatting must still give the same text back.
TEST(DecimalConversionOfConstants, showsAsWritten) {
  // The constants of the pages are texts; whatever the last bit, they show as written.
  for (const char* text : {"0.325", "0.72", "1144", "0.0354", "626.1", "1.82", "0.3164", "0.022", "1.75"})
    EXPECT_EQ(formatReal(decimalFromText(text)), text);
}

struct FormatCase {
  const char* name;
  double value;
  const char* text;
};

class RealFormatting : public testing::TestWithParam<FormatCase> {};

// The whole string is compared, so trailing zeros, the sign of zero and any exponent form would
// all fail.
TEST_P(RealFormatting, writesFifteenDigitsWithoutExponent) { EXPECT_EQ(formatReal(GetParam().value), GetParam().text); }

// Ties are decided at the fifteenth significant digit, to even: 1234567890123455 has 5 as its
// sixteenth digit, exactly half, so the odd fifteenth digit 5 becomes 6. In 1234567890123445 the
// even 4 stays.
INSTANTIATE_TEST_SUITE_P(
    NumberText, RealFormatting,
    testing::Values(FormatCase{"Zero", 0.0, "0"}, FormatCase{"NegativeZero", -0.0, "0"},
                    FormatCase{"SmallFraction", 0.000123, "0.000123"}, FormatCase{"Negative", -2.5, "-2.5"},
                    FormatCase{"Hundred", 100.0, "100"}, FormatCase{"Fraction", 123.456, "123.456"},
                    FormatCase{"OneThousandth", 0.001, "0.001"},
                    FormatCase{"FifteenDigitsWhole", 1e15, "1000000000000000"},
                    FormatCase{"BeyondFifteenDigits", 123456789012345678.0, "123456789012346000"},
                    FormatCase{"TwoThirds", 2.0 / 3.0, "0.666666666666667"},
                    FormatCase{"Tiny", 1e-20, "0.00000000000000000001"},
                    FormatCase{"Huge", 1e20, "100000000000000000000"},
                    FormatCase{"NoiseIsRoundedAway", 1234.5700000000002, "1234.57"},
                    FormatCase{"SumOfTenths", 0.1 + 0.2, "0.3"},
                    FormatCase{"RoundingCarriesIntoNewDigit", 9.9999999999999995, "10"},
                    FormatCase{"SixteenthDigitDropped", 1000000000000000.5, "1000000000000000"},
                    FormatCase{"ExactTieToEvenUp", 1234567890123455.0, "1234567890123460"},
                    FormatCase{"ExactTieToEvenDown", 1234567890123445.0, "1234567890123440"},
                    FormatCase{"NegativeFraction", -0.5, "-0.5"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// The digits come the quick way (the shortest digits that read back) where
// that is exact and from the full rounding otherwise; over values of every
// magnitude, values rounded to a few decimals, halfway cases and the ends of
// the range, the text reads back as printf's "%.14e" of the value does.
TEST(RealFormattingDigits, areThoseOfTheFullRounding) {
  // Both texts are read back with strtod, so formatReal may drop trailing zeros yet must denote
  // the same double. The ASSERT only leaves the lambda, and the loops go on.
  const auto check = [](double value) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.14e", value);
    const std::string text = formatReal(value);
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(expected, nullptr))
        << text << " for " << expected << " (" << std::hexfloat << value << ")";
  };
  // Fixed values cover the smallest normal and subnormal doubles, the largest double, and values
  // whose rounding to fifteen digits carries into a new digit.
  for (const double value : {std::numeric_limits<double>::min(), std::numeric_limits<double>::min() / 2,
                             std::numeric_limits<double>::denorm_min(), 1e-320, std::numeric_limits<double>::max(),
                             0.1, 1e15, 1e16, 999999999999999.9, 9.99999999999999e22, 5e-324,
                             // at the ends of fifteen digits and of the exact powers of ten
                             0.99999999999999995, 0.9999999999999995, 99999999999999.99, 100000000000000.6,
                             999999999999999.4, 999999999999999.6, 1e-13, 9.99999999999999e-14, 1e27, 1e28,
                             1.5e-13, 2.5e28})
    check(value);
  // A fixed seed keeps the 100000 random values the same on every run.
  std::mt19937_64 random(20);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t bits = random();
    double any;
    // Random bit patterns give doubles of every exponent; the NaNs and infinities among them are
    // skipped by the next line.
    std::memcpy(&any, &bits, sizeof any);
    if (std::isfinite(any)) check(any);
    // The scale is one of 10^0 through 10^11.
    const double scale = std::pow(10.0, static_cast<int>(random() % 12));
    // The top 53 bits divided by 2^53 give a uniform value in [0, 1) that a double holds exactly.
    const double uniform = static_cast<double>(random() >> 11) / 9007199254740992.0;
    // A whole number below 10^9, divided by the scale, gives a value with at most eleven decimals.
    check(std::nearbyint(uniform * 1e9) / scale);
    // Sixteen digits whose last is a 5: the halfway cases of the fifteenth digit.
    check((static_cast<double>(random() % 900000000000000 + 100000000000000) * 10 + 5) / scale);
  }
}

// The int32 minimum has no positive int32 of equal magnitude, yet its full digits are expected.
TEST(IntegerFormatting, writesPlainDigits) {
  EXPECT_EQ(formatInteger(0), "0");
  EXPECT_EQ(formatInteger(-42), "-42");
  EXPECT_EQ(formatInteger(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

struct StepCase {
  const char* name;
  double value;
  double step;
  double rounded;
};

class StepRounding : public testing::TestWithParam<StepCase> {};

// Both the optional-returning roundToMultiple and the Value wrapper roundToStep are checked, and
// the wrapper's result must stay a real.
TEST_P(StepRounding, roundsExtendedQuotientTiesToEven) {
  const StepCase& c = GetParam();
  const std::optional<double> r = roundToMultiple(c.value, c.step);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(*r, c.rounded);
  const Value shown = roundToStep(Value::real(c.value), c.step);
  EXPECT_TRUE(shown.isReal());
  EXPECT_EQ(shown.realPayload(), c.rounded);
}

// The quotient is rounded ties-to-even: 0.125 / 0.25 = 0.5 goes to 0, and 0.375 / 0.25 = 1.5 goes
// to 2, giving 0.5. The double stored for 2.675 lies below the half, so it gives 2.67.
INSTANTIATE_TEST_SUITE_P(
    NumberText, StepRounding,
    testing::Values(StepCase{"HundredthsUp", 0.126, 0.01, 0.13}, StepCase{"HundredthsDown", 0.124, 0.01, 0.12},
                    StepCase{"DoubleBelowHalf", 2.675, 0.01, 2.67}, StepCase{"Thousands", 1234.5678, 0.01, 1234.57},
                    StepCase{"Millionths", 0.0123456789, 0.000001, 0.012346},
                    StepCase{"MillionthsToZero", 0.00000015, 0.000001, 0.0},
                    StepCase{"ExactTieToEven", 0.125, 0.25, 0.0}, StepCase{"ExactTieToEvenUp", 0.375, 0.25, 0.5},
                    StepCase{"Negative", -1.005, 0.01, -1.0}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// A zero step, and 1e300 / 0.01 = 1e302 as a quotient, both give no value; in those cases
// roundToStep returns the value unchanged. Text is read with the comma skipped, so "0,126" becomes
// 126.
TEST(StepRoundingLimits, zeroStepAndHugeQuotientAreRefused) {
  EXPECT_FALSE(roundToMultiple(1.0, 0.0).has_value());
  EXPECT_FALSE(roundToMultiple(1e300, 0.01).has_value());
  EXPECT_EQ(roundToStep(Value::real(1e300), 0.01).realPayload(), 1e300) << "left unchanged";
  EXPECT_EQ(roundToStep(Value::text("0.126"), 0.01).realPayload(), 0.13) << "read as a real first";
  EXPECT_EQ(roundToStep(Value::text("0,126"), 0.01).realPayload(), 126.0);
  EXPECT_EQ(formatReal(roundToStep(Value::real(0.00000015), 0.000001).realPayload()), "0");
}

// number marks a complete number text; becomes marks an unfinished text that further typing could
// still turn into one.
struct FieldCase {
  const char* name;
  const char* text;
  bool number;
  bool becomes;
};

class NumberFieldSyntax : public testing::TestWithParam<FieldCase> {};

// numberFieldValue yields a value exactly when isNumberText accepts the text, in every case.
TEST_P(NumberFieldSyntax, acceptsOnlyNumberText) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(isNumberText(c.text), c.number);
  EXPECT_EQ(becomesNumberText(c.text), c.becomes);
  EXPECT_EQ(numberFieldValue(c.text).has_value(), c.number);
}

// A blank is accepted after the digits and around the exponent sign, but not first, after a
// leading sign, or after exponent digits; "-." may still become a number.
INSTANTIATE_TEST_SUITE_P(
    NumberText, NumberFieldSyntax,
    testing::Values(FieldCase{"Integer", "15", true, false}, FieldCase{"Fraction", "1.5", true, false},
                    FieldCase{"TrailingPoint", "1.", true, false}, FieldCase{"LeadingPoint", ".5", true, false},
                    FieldCase{"Signed", "-5", true, false}, FieldCase{"PlusSigned", "+5", true, false},
                    FieldCase{"TrailingBlank", "5 ", true, false}, FieldCase{"Exponent", "1e5", true, false},
                    FieldCase{"UpperExponent", "1E5", true, false}, FieldCase{"SignedExponent", "1e-5", true, false},
                    FieldCase{"BlanksInExponent", "1 e - 5", true, false},
                    FieldCase{"Empty", "", false, true}, FieldCase{"Minus", "-", false, true},
                    FieldCase{"Plus", "+", false, true}, FieldCase{"Point", ".", false, true},
                    FieldCase{"OpenExponent", "1e", false, true}, FieldCase{"OpenSignedExponent", "1e-", false, true},
                    FieldCase{"Comma", "1,5", false, false}, FieldCase{"SecondPoint", "1.5.", false, false},
                    FieldCase{"Letter", "1a", false, false}, FieldCase{"LeadingBlank", " 5", false, false},
                    FieldCase{"BlankAfterSign", "- 5", false, false},
                    FieldCase{"BlankAfterExponentDigits", "1e5 ", false, false},
                    FieldCase{"SignWithPoint", "-.", false, true}, FieldCase{"DoubleSign", "--5", false, false}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// Upper- and lower-case exponent marks read the same, and a leading plus on the mantissa or the
// exponent is accepted.
TEST(NumberFieldValue, readsTheLoweredText) {
  EXPECT_EQ(numberFieldValue("1.5"), 1.5);
  EXPECT_EQ(numberFieldValue("1."), 1.0);
  EXPECT_EQ(numberFieldValue("1e5"), 100000.0);
  EXPECT_EQ(numberFieldValue("1E5"), 100000.0);
  EXPECT_EQ(numberFieldValue("-2.5 "), -2.5);
  EXPECT_EQ(numberFieldValue("+1.5E+2"), 150.0);
  EXPECT_EQ(numberFieldValue("1 E-2"), 0.01);
  EXPECT_EQ(numberFieldValue("-3E2"), -300.0);
  EXPECT_EQ(numberFieldValue("1e"), std::nullopt);
}

// Here the blanks stand between the mantissa, the exponent mark, the exponent sign and its digits,
// and the exponent is still applied.
TEST(NumberFieldValue, readsExponentThroughBlanks) {
  // The text conversion alone would stop at the blank and read 1.
  EXPECT_EQ(numberFieldValue("1e -5"), 1e-5);
  EXPECT_EQ(numberFieldValue("2E - 3"), 0.002);
  EXPECT_EQ(numberFieldValue("3 e2"), 300.0);
}

}  // namespace
}  // namespace gaspipe
