#pragma once

#include <optional>
#include <string_view>

#include "engine/Formula.h"
#include "pipeflow/CalculationTrail.h"
#include "pipeflow/CalculationContext.h"
#include "pipeflow/FrictionStep.h"
#include "pipeflow/PipeCatalogue.h"
#include "pipeflow/PressureMode.h"

namespace gaspipe::flow {

// The loss of P_start^2 - P_end^2 (absolute, MPa^2) over a design length %4
// that already counts the local resistances: friction %1, flow %2, density %3,
// diameter %5 (mm), atmospheric pressure %6 (MPa). The page's formula takes the
// bare length and adds its fixed tenth itself.
inline constexpr std::string_view kNetworkMediumHighPressureDrop =
    "%6 * %1 * %2^2 * %3 * %4 / 81 /pi/pi/((%5*0.1)^5)";

// One pipe section of known diameter carrying a known flow.
struct SectionFlowInput {
  double flow = 0.0;          // nm3/h, not negative
  double innerMm = 0.0;       // inner diameter
  PipeMaterial material = PipeMaterial::Steel;
  double density = 0.0;       // kg/nm3
  double designLength = 0.0;  // m, local resistances included
  // A friction formula to use whatever the Reynolds number, for a flow held
  // at the boundary of two regimes; empty: the method chooses.
  std::string_view heldFriction = {};
};

// The step of a section's chain whose value was not finite.
enum class FailedStep { None, Reynolds, Friction, Drop };

// The chain of a section: Reynolds number, friction factor by the method, and
// the pressure drop (Pa at low pressure, MPa^2 of absolute pressures at
// medium/high). A section without flow loses nothing and runs no formula.
struct SectionFlowResult {
  bool evaluated = true;  // false when a formula failed (the values are then 0)
  FailedStep failedStep = FailedStep::None;
  double reynolds = 0.0;
  double friction = 0.0;
  double drop = 0.0;
  std::string_view frictionFormula;    // the formula the method chose
  std::optional<CodeRegime> codeRegime;  // under the code method

  // The result of formulas that stopped at `step`: nothing evaluated.
  static SectionFlowResult failedAt(FailedStep step) {
    SectionFlowResult out;
    out.evaluated = false;
    out.failedStep = step;
    return out;
  }
};

// Evaluates the flow formulas of both pages for one section after another,
// with the friction rule of the chosen method from the unrounded Reynolds
// number. Every number goes through the formula texts, so a section computes
// exactly as the pages would.
class SectionFlow {
public:
  SectionFlow(PressureMode mode, FrictionMethod method);
  SectionFlow(const SectionFlow&) = delete;
  SectionFlow& operator=(const SectionFlow&) = delete;

  PressureMode mode() const { return m_mode; }
  FrictionMethod method() const { return m_settings.method; }

  SectionFlowResult run(const SectionFlowInput& input);
  // The gas velocity, m/s; meanAbsolutePressure (MPa) is read at medium/high
  // pressure only. None when the formula fails.
  std::optional<double> velocity(double flow, double innerMm, double meanAbsolutePressure);
  // run and velocity once more, recording each step they take, in that order.
  TrailCalculation trace(const SectionFlowInput& input, double meanAbsolutePressure);

private:
  void bind(const SectionFlowInput& input, double meanAbsolutePressure);

  PressureMode m_mode;
  CalculationTrail m_trail;
  CalculationSettings m_settings;
  CalculationContext m_context;
  double m_viscosity;
  double m_atmospheric;
  SectionFlowInput m_input;
  double m_meanPressure = 0.0;
  Formula m_velocity;
  Formula m_reynolds;
  FrictionStep m_friction;
  Formula m_drop;
};

}  // namespace gaspipe::flow
