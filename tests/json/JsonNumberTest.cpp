/*
 * Checks that appendNumber writes finite doubles exactly as printf writes them with %.17g. The
 * values checked are hand-picked edge values with their neighbours, random bit patterns, and
 * doubles around seventeen-digit decimal ties. Non-finite values must come out as null. Comparison
 * counts mismatches and keeps the first one for the failure message.
 */
#include "json/JsonText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace gaspipe::json {
namespace {

std::string printed(double value) {
  char text[40];
  // %.17g gives seventeen significant digits, enough to tell any two doubles apart; 40 bytes holds
  // the longest such text with its sign and exponent.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string written(double value) {
  std::string out;
  appendNumber(out, value);
  return out;
}

// Counts the values whose text differs from printf's and names the first.
struct Comparison {
  int differing = 0;
  std::string first;

  void check(double value) {
    if (written(value) == printed(value)) return;
    // The post-increment is zero only on the first mismatch, so only that one is named.
    if (differing++ == 0) first = printed(value) + " written as " + written(value);
  }
};

TEST(JsonNumberTest, edgeValuesAreWrittenAsPrintfWritesThem) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kMinNormal = std::numeric_limits<double>::min();
  constexpr double kTrue = std::numeric_limits<double>::denorm_min();
  const std::vector<double> values = {0.0,   -0.0,    1.0,      -1.0,       0.1,        1.0 / 3.0,  2.0 / 3.0,
                                      1e308, -1e308,  1e-308,   kMax,       -kMax,      kMinNormal, kTrue,
                                      -kTrue, 4.9406564584124654e-324, 2.2250738585072009e-308,
                                      1e16,  1e17,    123456789012345678.0, 9007199254740993.0, 0.5,
                                      1e-5,  1e-4,    99999999999999999.0,  1e21, 1e22, 5e-324 * 3,
                                      186195.86206896551, 0.72000000000000008, 39.911308203991126};
  Comparison comparison;
  for (const double value : values) {
    comparison.check(value);
    // The neighbours one step away on each side catch a rounding slip next to each edge value.
    comparison.check(std::nextafter(value, kMax));
    comparison.check(std::nextafter(value, -kMax));
  }
  EXPECT_EQ(comparison.differing, 0) << comparison.first;
}

TEST(JsonNumberTest, randomBitPatternsAreWrittenAsPrintfWritesThem) {
  // A fixed seed makes any failure reproducible.
  std::mt19937_64 random(20261213);
  Comparison comparison;
  for (int i = 0; i < 300000; ++i) {
    // The 64 random bits are read as a double; NaN and infinity are skipped, and the null test
    // below covers them.
    const double value = std::bit_cast<double>(static_cast<std::uint64_t>(random()));
    if (std::isfinite(value)) comparison.check(value);
  }
  EXPECT_EQ(comparison.differing, 0) << comparison.first;
}

// A seventeen-digit decimal with a 5 after it lies halfway between two texts
// of seventeen digits; the doubles nearest to it on either side must round
// the way printf rounds them.
TEST(JsonNumberTest, valuesNearSeventeenDigitTiesAreWrittenAsPrintfWritesThem) {
  std::mt19937_64 random(42);
  std::uniform_int_distribution<std::uint64_t> digits(10000000000000000ULL, 99999999999999999ULL);
  std::uniform_int_distribution<int> exponents(-320, 300);
  Comparison comparison;
  for (int i = 0; i < 50000; ++i) {
    char tie[48];
    // For example, digits 12345678901234567 and exponent -5 give "123456789012345675e-5", a tie
    // between two seventeen-digit texts.
    std::snprintf(tie, sizeof tie, "%llu5e%d", static_cast<unsigned long long>(digits(random)), exponents(random));
    const double value = std::strtod(tie, nullptr);
    // Large exponents overflow to infinity and are skipped.
    if (!std::isfinite(value)) continue;
    comparison.check(value);
    comparison.check(std::nextafter(value, 0.0));
    comparison.check(std::nextafter(value, std::numeric_limits<double>::infinity()));
  }
  EXPECT_EQ(comparison.differing, 0) << comparison.first;
}

TEST(JsonNumberTest, whatJsonCannotHoldIsNull) {
  for (const double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(written(value), "null") << value;
  }
}

}  // namespace
}  // namespace gaspipe::json
