#include "network/FrictionSlope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>

#include "FlowClosedForm.h"
#include "pipeflow/FlowFormulas.h"

namespace gaspipe::network::test {
namespace {

namespace closed = gaspipe::test::closed;

// Each friction formula's loss exponent against the slope of its closed form,
// d ln(lambda) / d ln(Re) by central differences, plus 2 for the square of the
// flow: a wrong slope makes Newton's steps crawl or overshoot.
struct SlopeRow {
  const char* name;
  std::string_view formula;
  double reynolds;
  std::function<double(double)> friction;
};

constexpr double kRoughness = 0.01;  // cm, steel
constexpr double kDiameter = 150.0;  // mm

class FrictionSlopeRows : public ::testing::TestWithParam<SlopeRow> {};

TEST_P(FrictionSlopeRows, lossExponentIsTheSlopeOfTheFrictionFormula) {
  const SlopeRow& row = GetParam();
  const double re = row.reynolds;
  flow::SectionFlowResult chain;
  chain.reynolds = re;
  chain.friction = row.friction(re);
  chain.frictionFormula = row.formula;
  chain.codeRegime = CodeRegime{FrictionRegime::Rough, kRoughness, kDiameter, kRoughness * re / (kDiameter / 10)};
  constexpr double h = 1e-5;
  const double slope = (std::log(row.friction(re * (1 + h))) - std::log(row.friction(re * (1 - h)))) /
                       (std::log1p(h) - std::log1p(-h));
  EXPECT_NEAR(lossExponent(chain), 2.0 + slope, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, FrictionSlopeRows,
    ::testing::Values(
        SlopeRow{"Laminar", flow::kLaminarFriction, 1500.0, [](double re) { return 64 / re; }},
        SlopeRow{"Critical", flow::kCriticalFriction, 3000.0, [](double re) { return 0.0025 * std::pow(re, 0.333); }},
        SlopeRow{"Blasius", flow::kBlasiusFriction, 50000.0, closed::smoothFriction},
        SlopeRow{"Turbulent", flow::kTurbulentFriction, 250000.0, closed::smoothFriction},
        SlopeRow{"TurbulentHigh", flow::kTurbulentFriction, 4.0e7, closed::smoothFriction},
        SlopeRow{"Rough", flow::kRoughFriction, 400000.0,
                 [](double re) { return closed::altshulFriction(re, kRoughness, kDiameter); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe::network::test
