#include "engine/CorrectlyRoundedPower.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/CompiledFormula.h"

namespace gaspipe {
namespace {

// Powers whose correctly rounded value the system library (glibc, with or
// without fused multiply-add) misses by one unit in the last place; the
// browser build's library misses others. The exact values come from 60-digit
// decimal arithmetic.
struct PowerCase {
  double base;
  double exponent;
  double rounded;
};
constexpr std::array<PowerCase, 8> kCases = {{
    {0x1.3895d4eb86f1ep+10, 0.25, 0x1.7c927e18b3cd4p+2},
    {0x1.dd9332cdef8b3p+8, 0.25, 0x1.2b2f751e91c71p+2},
    {0x1.d945bf71d2ad2p+8, -0.25, 0x1.b716ad6d812d9p-3},
    {0x1.6f88f895dc4b9p+16, -0.25, 0x1.d3bda5c1c27f5p-5},
    {0x1.2820b517fd400p+23, 0.333, 0x1.a84de2c3e1ad5p+7},
    {0x1.054ad903ee2f2p+7, 0.333, 0x1.443864d56f10cp+2},
    {0x1.3d91a8bb7d319p+13, 1.7, 0x1.8bc90eeb948cap+22},
    {0x1.01c4e318cd0a1p+17, 1.7, 0x1.e356ac0a6fdf8p+28},
}};

TEST(CorrectlyRoundedPower, givesTheCorrectlyRoundedValue) {
  for (const PowerCase& c : kCases) {
    EXPECT_EQ(portable::pow(c.base, c.exponent), c.rounded) << std::hexfloat << c.base << " ^ " << c.exponent;
  }
}

// The friction formulas raise the Reynolds number through the formula engine.
TEST(CorrectlyRoundedPower, formulaPowerIsTheCorrectlyRoundedOne) {
  const CompiledFormula program = CompiledFormula::compile("%1 ^ %2", 2);
  for (const PowerCase& c : kCases) {
    const std::array<double, 2> arguments = {c.base, c.exponent};
    EXPECT_EQ(program.evaluate(arguments).value, c.rounded) << std::hexfloat << c.base << " ^ " << c.exponent;
  }
}

TEST(CorrectlyRoundedPower, exactPowersAndEdgesStayExact) {
  EXPECT_EQ(portable::pow(16.0, 0.25), 2.0);
  EXPECT_EQ(portable::pow(0x1p-1070, 0.5), 0x1p-535);
  EXPECT_EQ(portable::pow(8.0, 1.0 / 3.0), 2.0);
  EXPECT_EQ(portable::pow(2.0, 0.5), std::sqrt(2.0));
  EXPECT_EQ(portable::pow(1.0, 123.456), 1.0);
  EXPECT_EQ(portable::pow(10.0, 400.5), HUGE_VAL);
  EXPECT_EQ(portable::pow(10.0, -400.5), 0.0);
  EXPECT_TRUE(std::isnan(portable::pow(-2.0, 0.5)));
}

// The tables' quick way gives the long series' bits on every argument: a
// sweep of each kind of argument the program and its users meet, compared
// bit for bit. A wrong table entry, a lost term or a margin too small for the
// quick way's error shows here as a differing power.
struct PowerFamily {
  const char* name;
  // base = e^(lnBase), exponent drawn uniformly from [low, high]
  double lnLow, lnHigh;
  double exponentLow, exponentHigh;
};
constexpr std::array<PowerFamily, 6> kFamilies = {{
    {"flows and diameters to the formulas' exponents", 0.0, 16.0, 0.1, 2.5},
    {"the whole range with small exponents", -700.0, 700.0, -1.0, 1.0},
    {"moderate bases with the largest tabled exponents", -10.0, 10.0, -64.0, 64.0},
    {"bases within a thousandth of one", -1e-3, 1e-3, -64.0, 64.0},
    {"results near the end of the normal range", 9.0, 11.0, 60.0, 64.0},
    {"exponents just beyond the tables", 0.0, 5.0, 64.0, 70.0},
}};

TEST(CorrectlyRoundedPower, tablesGiveTheSeriesBits) {
  std::mt19937_64 random(20261213);
  for (const PowerFamily& family : kFamilies) {
    std::uniform_real_distribution<double> lnBase(family.lnLow, family.lnHigh);
    std::uniform_real_distribution<double> exponent(family.exponentLow, family.exponentHigh);
    int differing = 0;
    for (int i = 0; i < 100'000; ++i) {
      const double b = std::exp(lnBase(random));
      const double e = exponent(random);
      const double quick = portable::pow(b, e);
      const double series = portable::powFromSeries(b, e);
      if (quick != series && ++differing <= 5) {
        ADD_FAILURE() << family.name << ": " << std::hexfloat << b << " ^ " << e << " gives " << quick << ", the series "
                      << series;
      }
    }
    EXPECT_EQ(differing, 0) << family.name;
  }
}

// Powers that are exactly halfway between two doubles (t^3 for an odd t of
// 18 bits, as (t^2)^1.5) must go to the series, and powers that are exactly
// doubles must come out exact.
TEST(CorrectlyRoundedPower, halfwayAndExactPowersAgreeWithTheSeries) {
  int differing = 0;
  for (std::int64_t t = 3; t < (std::int64_t{1} << 18); t += 2) {
    const auto square = static_cast<double>(t * t);
    const double quick = portable::pow(square, 1.5);
    if (t * t * t < (std::int64_t{1} << 53)) {
      EXPECT_EQ(quick, static_cast<double>(t * t * t)) << t;
    } else if (quick != portable::powFromSeries(square, 1.5) && ++differing <= 5) {
      ADD_FAILURE() << "(" << t << "^2)^1.5";
    }
  }
  EXPECT_EQ(differing, 0);
  // Subnormal bases and the cases the library answers go the series' way too.
  for (const double b : {0x1p-1060, 0x1.8p-1040, 0.0, -2.0, HUGE_VAL}) {
    for (const double e : {0.75, -0.3, 1.5}) {
      const double quick = portable::pow(b, e), series = portable::powFromSeries(b, e);
      EXPECT_TRUE(quick == series || (std::isnan(quick) && std::isnan(series))) << std::hexfloat << b << " ^ " << e;
    }
  }
}

}  // namespace
}  // namespace gaspipe
