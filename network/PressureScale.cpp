/*
 * Converts between gauge pressure and the unknown of the network equations, which is gauge itself
 * at low pressure and squared absolute pressure otherwise. Atmospheric pressure and the velocity
 * limit are read once from the formula texts.
 */
#include "network/PressureScale.h"

#include <cmath>
#include <limits>

#include "engine/Value.h"
#include "pipeflow/FlowFormulas.h"

namespace gaspipe::network {
namespace {

double numberOf(std::string_view text) { return Value::text(Text(text)).toReal(); }

}  // namespace

PressureScale::PressureScale(PressureMode mode)
    : m_mode(mode),
      m_atmospheric(numberOf(flow::kAtmosphericPressure)),
      m_velocityLimit(numberOf(formulasOf(mode).velocityLimit)) {}

double PressureScale::unknownOf(double gauge) const {
  if (m_mode == PressureMode::Low) return gauge;
  const double absolute = gauge + m_atmospheric;
  // A gauge g becomes (g + atmospheric)².
  return absolute * absolute;
}

double PressureScale::gaugeOf(double unknown) const {
  if (m_mode == PressureMode::Low) return unknown;
  // A negative square has no real root, so no pressure matches it.
  if (unknown < 0.0) return std::numeric_limits<double>::quiet_NaN();
  return std::sqrt(unknown) - m_atmospheric;
}

double PressureScale::meanAbsolute(double gaugeStart, double gaugeEnd) const {
  return (gaugeStart + gaugeEnd) / 2.0 + m_atmospheric;
}

}  // namespace gaspipe::network
