#include "network/FrictionSlope.h"

#include <cmath>
#include <numbers>

#include "pipeflow/FlowFormulas.h"

namespace gaspipe::network {

double lossExponent(const flow::SectionFlowResult& chain) {
  const double re = chain.reynolds;
  const std::string_view formula = chain.frictionFormula;
  double slope = 0.0;  // d ln(lambda) / d ln(Re)
  if (formula == flow::kLaminarFriction) {
    slope = -1.0;
  } else if (formula == flow::kCriticalFriction) {
    slope = 0.333;
  } else if (formula == flow::kBlasiusFriction) {
    slope = -0.25;
  } else if (formula == flow::kTurbulentFriction) {
    // lambda = 1/(1.82 lg Re - 1.64)^2, so the bracket is 1/sqrt(lambda): a
    // square root rounds alike everywhere, where lg Re differs from one
    // library to another in the last digit, and so would the Newton steps.
    slope = -2.0 * 1.82 / std::numbers::ln10 * std::sqrt(chain.friction);
  } else if (formula == flow::kRoughFriction && chain.codeRegime) {
    const double relative = chain.codeRegime->roughness / (chain.codeRegime->diameter / 10.0);
    slope = -0.25 * (68.0 / re) / (relative + 68.0 / re);
  }
  return 2.0 + slope;
}

}  // namespace gaspipe::network
