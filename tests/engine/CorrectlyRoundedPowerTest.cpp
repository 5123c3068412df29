#include "engine/CorrectlyRoundedPower.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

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

}  // namespace
}  // namespace gaspipe
