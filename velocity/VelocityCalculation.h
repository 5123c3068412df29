#pragma once

#include <bitset>
#include <string_view>

#include "engine/Formula.h"
#include "engine/MessageService.h"
#include "pipeflow/CalculationContext.h"
#include "pipeflow/FlowChain.h"
#include "pipeflow/FlowFormulas.h"
#include "pipeflow/PressureMode.h"
#include "pipeflow/SectionState.h"
#include "ui/ColouredTextField.h"

namespace gaspipe {

// The five formula steps of the velocity page for a given diameter: velocity,
// Reynolds number, friction factor, pressure drop over the design length and
// specific losses. Inputs are read from the section state at the moment each
// step runs, and the results shown are written back into it; a failing step
// shows "ОШИБКА!" and the chain goes on.
class VelocityCalculation {
public:
  struct ResultFields {
    ColouredTextField& velocity;
    ColouredTextField& reynolds;
    ColouredTextField& pressureDrop;
    ColouredTextField& specificLoss;
  };

  // context: the page's friction method and trail, whose message service the
  // steps show their boxes through; shownDiameter: the diameter field's
  // value, which must be a diameter for the page to calculate.
  VelocityCalculation(SectionState& state, CalculationContext& context, ResultFields fields,
                      Formula::Source shownDiameter);

  // Velocity first, then the Reynolds, friction (with the pressure drop behind
  // it) and specific-loss steps, whether or not the velocity step succeeded.
  // Inputs no section can have give the data-error box and no results; a
  // field no step of this calculation set is emptied.
  void calculate();

  // The formulas and the velocity limit of the pressure mode.
  void applyMode(PressureMode mode);

  const Text& velocityLimit() const { return m_chain.velocityLimit(); }
  std::string_view velocityFormula() const { return m_chain.velocityFormula(); }
  std::string_view frictionFormula() const { return m_chain.frictionFormula(); }
  std::string_view pressureDropFormula() const { return m_chain.pressureDropFormula(); }

private:
  enum Result { Velocity, Reynolds, PressureDrop, SpecificLoss, kResultCount };

  bool inputsArePossible();
  void emptyUnset();

  SectionState& m_state;
  CalculationContext& m_context;
  MessageService* m_messages;
  ResultFields m_fields;
  Formula::Source m_shownDiameter;
  std::bitset<kResultCount> m_setInRun;

  FlowChain m_chain;
  // The permissible loss %1 spread over the design length %2, in the unit of
  // the pressure mode.
  Formula m_specificLoss{2, flow::kLowPressureSpecificLoss};
};

}  // namespace gaspipe
