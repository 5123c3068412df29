#pragma once

#include <optional>

#include "pipeflow/FrictionRule.h"
#include "pipeflow/PressureMode.h"
#include "pipeflow/SectionFlow.h"

namespace gaspipe::flow {

// SectionFlow's chain on plain doubles, for the many evaluations of a network:
// the same formula texts written out as the formula engine reads them (left to
// right, its constants read by its own number reading, integer and
// non-integer powers and the decimal logarithm through the engine's own
// operations), so every result has SectionFlow's bits on every machine, a
// failure included: a step whose value is not finite fails the chain, as the
// formula element's test after each operation does. No formula element, no
// Value, nothing recorded; SectionFlow::trace stays the way to record a
// section's steps.
class SectionLaw {
public:
  SectionLaw(PressureMode mode, FrictionMethod method);

  PressureMode mode() const { return m_mode; }
  FrictionMethod method() const { return m_method; }

  SectionFlowResult run(const SectionFlowInput& input) const;
  // The gas velocity, m/s; meanAbsolutePressure (MPa) is read at medium/high
  // pressure only. None when the formula fails.
  std::optional<double> velocity(double flow, double innerMm, double meanAbsolutePressure) const;

private:
  PressureMode m_mode;
  FrictionMethod m_method;
};

}  // namespace gaspipe::flow
