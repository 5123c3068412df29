#pragma once

#include <functional>
#include <string_view>

#include "engine/Formula.h"
#include "pipeflow/CalculationContext.h"
#include "pipeflow/DataErrorBox.h"
#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FrictionStep.h"
#include "pipeflow/PressureDropBudget.h"
#include "pipeflow/PressureMode.h"
#include "pipeflow/VelocityLimitCheck.h"

namespace gaspipe {

// Which Reynolds number the friction formula is evaluated on under the
// program method: the rounded one, as the hydraulic page's field shows it, or
// the unrounded one, as the velocity page computes it. The code method reads
// the unrounded number either way.
enum class ReynoldsForFriction { Rounded, Unrounded };

// The check of a pipe of known diameter that both pages run: the gas velocity
// against the limit of the network, and the chain Reynolds number -> friction
// factor -> pressure drop over the design length. Each result is rounded as
// its field shows it, recorded in the trail and handed to the page with the
// facts the page colours it by; a failed step shows the data-error box.
class FlowChain {
public:
  using Source = Formula::Source;

  // Where the steps read the section from, at the moment each step runs.
  struct Sources {
    Source flow;             // nm3/h
    Source diameter;         // mm
    Source pressure;         // average absolute pressure, MPa, at medium/high pressure
    Source density;          // kg/m3
    Source length;           // m
    Source permissibleLoss;  // daPa or MPa as the mode says
    Source material;         // the text naming the pipe material
  };

  // checkCaption: the caption of the velocity, friction and pressure-drop
  // steps' boxes (the Reynolds step's is always the input one);
  // velocityFormula: the velocity formula until a mode is set.
  FlowChain(CalculationContext& context, Sources sources, ReynoldsForFriction forFriction, ErrorCaption checkCaption,
            std::string_view velocityFormula = flow::kLowPressureVelocity);
  FlowChain(const FlowChain&) = delete;
  FlowChain& operator=(const FlowChain&) = delete;

  // The velocity formula, its limit and the pressure-drop formula of the mode.
  void setMode(PressureMode mode);

  void runVelocity();
  // The Reynolds number, then the friction factor and the pressure drop. When
  // the Reynolds step fails, friction on the unrounded number still runs on
  // the step's error value (and fails with it); on the rounded one it does not.
  void runReynolds();

  const Text& velocityLimit() const { return m_limit.limit(); }
  std::string_view velocityFormula() const { return m_velocity.formula(); }
  std::string_view frictionFormula() const { return m_friction.formula(); }
  std::string_view pressureDropFormula() const { return m_pressureDrop.formula(); }
  // The friction factor of the latest run, unrounded (the error value after a failure).
  Value friction() const { return m_friction.element().readResult(); }

  // The rounded velocity, and whether it is above the limit.
  std::function<void(const Value& velocity, bool overLimit)> onVelocity;
  // The rounded Reynolds number with the friction formula chosen for it.
  std::function<void(const Value& reynolds, const FrictionChoice& choice)> onReynolds;
  // The rounded pressure drop and the budget it is judged against.
  std::function<void(const Value& drop, const PressureDropBudget& budget)> onPressureDrop;

private:
  void reynoldsFound(const Value& reynolds);
  void pressureDropFound(const Value& drop);

  CalculationContext& m_context;
  Sources m_sources;
  ReynoldsForFriction m_forFriction;
  VelocityLimitCheck m_limit;
  Value m_frictionReynolds;  // the number friction reads as %1
  Formula m_velocity;
  Formula m_reynolds{3, flow::kReynolds};
  FrictionStep m_friction;
  Formula m_pressureDrop{6, flow::kLowPressureDrop};
};

}  // namespace gaspipe
