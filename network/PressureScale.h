#pragma once

#include "pipeflow/PressureMode.h"

namespace gaspipe::network {

// What the network's pressure equations are written in: the gauge pressure
// itself at low pressure (Pa); the square of the absolute pressure at
// medium/high pressure (MPa^2), in which a section's loss is stated.
class PressureScale {
public:
  explicit PressureScale(PressureMode mode);

  PressureMode mode() const { return m_mode; }
  double atmospheric() const { return m_atmospheric; }
  // The equations' unknown for a gauge pressure, and back (NaN where the
  // square fell below zero: no pressure gives that).
  double unknownOf(double gauge) const;
  double gaugeOf(double unknown) const;
  // The mean absolute pressure of a section, MPa, read by the velocity at medium/high pressure.
  double meanAbsolute(double gaugeStart, double gaugeEnd) const;
  // The permissible gas velocity, m/s.
  double velocityLimit() const { return m_velocityLimit; }

private:
  PressureMode m_mode;
  double m_atmospheric;
  double m_velocityLimit;
};

}  // namespace gaspipe::network
