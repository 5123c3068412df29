#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>

#include "pipeflow/FlowFormulas.h"
#include "pipeflow/SectionFlow.h"
#include "pipeflow/SectionLaw.h"

namespace gaspipe::flow {
namespace {

struct LawRow {
  const char* name;
  PressureMode mode;
  FrictionMethod method;
};

class SectionLawSameness : public ::testing::TestWithParam<LawRow> {};

std::uint64_t bitsOf(double x) { return std::bit_cast<std::uint64_t>(x); }

// The same number to the bit (every NaN alike).
::testing::AssertionResult sameBits(double chain, double law) {
  if (bitsOf(chain) == bitsOf(law) || (std::isnan(chain) && std::isnan(law))) return ::testing::AssertionSuccess();
  char text[128];
  std::snprintf(text, sizeof text, "chain %.17g, law %.17g", chain, law);
  return ::testing::AssertionFailure() << text;
}

// Log-uniform between low and high.
double spread(std::mt19937_64& random, double low, double high) {
  return low * std::pow(high / low, std::uniform_real_distribution<double>(0.0, 1.0)(random));
}

constexpr std::array<std::string_view, 5> kFrictionTexts = {kLaminarFriction, kCriticalFriction, kBlasiusFriction,
                                                           kTurbulentFriction, kRoughFriction};

// The law on doubles against the chain of formula elements, on inputs spread
// over every regime of the method, with held formulas and with inputs at which
// a formula fails: every result to the bit, the formula chosen and the code's
// regime the same. The kinds of case met are counted, so a law that never
// reaches a regime cannot pass.
TEST_P(SectionLawSameness, givesTheChainsBitsOnRandomSections) {
  const LawRow row = GetParam();
  SectionFlow chain(row.mode, row.method);
  const SectionLaw law(row.mode, row.method);
  std::mt19937_64 random(20240528u + static_cast<unsigned>(row.mode) * 7u + static_cast<unsigned>(row.method));
  std::map<std::string, int> met;
  constexpr int kCases = 30000;
  for (int i = 0; i < kCases; ++i) {
    SectionFlowInput input;
    const int kind = static_cast<int>(random() % 20);
    input.flow = spread(random, 1e-4, 2e5);
    input.innerMm = spread(random, 1.0, 3000.0);
    input.material = random() % 2 == 0 ? PipeMaterial::Steel : PipeMaterial::Polyethylene;
    input.density = spread(random, 0.3, 10.0);
    input.designLength = spread(random, 0.01, 1.1e5);
    if (kind == 0) input.heldFriction = kFrictionTexts[random() % kFrictionTexts.size()];
    // Near the thresholds of the regimes: the Reynolds number about 2000,
    // 4000 or 100000 (flow = Re * (d/10) * viscosity / 0.0354).
    if (kind == 1 || kind == 2) {
      const double re = std::array{2000.0, 4000.0, 100000.0}[random() % 3] * spread(random, 0.999, 1.001);
      input.flow = re * (input.innerMm / 10) * 0.0000145 / 0.0354;
    }
    // Extremes at which a step overflows, underflows or divides by zero.
    if (kind == 3) {
      switch (random() % 6) {
        case 0: input.flow = 1e-310; break;
        case 1: input.flow = 1e300; break;
        case 2: input.innerMm = 1e-300; break;
        case 3: input.innerMm = 1e200; break;
        case 4: input.density = 0.0; break;
        default: input.flow = 0.0; break;
      }
    }
    const SectionFlowResult expected = chain.run(input);
    const SectionFlowResult got = law.run(input);
    const std::string where = "case " + std::to_string(i);
    ASSERT_EQ(expected.evaluated, got.evaluated) << where;
    ASSERT_EQ(expected.failedStep, got.failedStep) << where;
    ASSERT_TRUE(sameBits(expected.reynolds, got.reynolds)) << where;
    ASSERT_TRUE(sameBits(expected.friction, got.friction)) << where;
    ASSERT_TRUE(sameBits(expected.drop, got.drop)) << where;
    ASSERT_EQ(expected.frictionFormula, got.frictionFormula) << where;
    ASSERT_EQ(expected.codeRegime.has_value(), got.codeRegime.has_value()) << where;
    if (expected.codeRegime) {
      ASSERT_EQ(expected.codeRegime->regime, got.codeRegime->regime) << where;
      ASSERT_TRUE(sameBits(expected.codeRegime->roughness, got.codeRegime->roughness)) << where;
      ASSERT_TRUE(sameBits(expected.codeRegime->diameter, got.codeRegime->diameter)) << where;
      ASSERT_TRUE(sameBits(expected.codeRegime->roughnessNumber, got.codeRegime->roughnessNumber)) << where;
    }
    if (!expected.evaluated) ++met[std::array{"no failed step", "failed at Re", "failed at lambda", "failed at the drop"}
                                       [static_cast<int>(expected.failedStep)]];
    ++met[!expected.evaluated ? "failed" : expected.frictionFormula.empty() ? "no flow" : std::string(expected.frictionFormula)];

    // The velocity at a mean absolute pressure (read at medium/high pressure only).
    const double mean = kind == 4 ? std::array{0.0, -0.5, std::nan("")}[random() % 3] : spread(random, 0.1, 1.3);
    const std::optional<double> v = chain.velocity(input.flow, input.innerMm, mean);
    const std::optional<double> w = law.velocity(input.flow, input.innerMm, mean);
    ASSERT_EQ(v.has_value(), w.has_value()) << where;
    if (v) {
      ASSERT_TRUE(sameBits(*v, *w)) << where;
    }
    ++met[v ? "velocity" : "velocity failed"];
  }
  const bool code = row.method == FrictionMethod::Code;
  for (std::string_view formula : kFrictionTexts) {
    // The program's method meets the code's formulas when they are held only.
    EXPECT_GT(met[std::string(formula)], code ? 200 : 100) << formula;
  }
  EXPECT_GT(met["failed"], 100);
  // The steps of the chain fail among the extremes, and say which: the
  // Reynolds number and the drop under either method, the friction factor
  // where the code's laminar 64/Re meets a Reynolds number rounded to 0.
  EXPECT_EQ(met["no failed step"], 0);
  EXPECT_GT(met["failed at Re"], 10);
  EXPECT_GT(met["failed at the drop"], 10);
  if (code) {
    EXPECT_GT(met["failed at lambda"], 10);
  }
  EXPECT_GT(met["no flow"], 50);
  EXPECT_GT(met["velocity"], kCases / 2);
  if (row.mode == PressureMode::MediumHigh) {
    EXPECT_GT(met["velocity failed"], 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SectionLawSameness,
                         ::testing::Values(LawRow{"LowProgram", PressureMode::Low, FrictionMethod::Program},
                                           LawRow{"LowCode", PressureMode::Low, FrictionMethod::Code},
                                           LawRow{"MediumHighProgram", PressureMode::MediumHigh, FrictionMethod::Program},
                                           LawRow{"MediumHighCode", PressureMode::MediumHigh, FrictionMethod::Code}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe::flow
