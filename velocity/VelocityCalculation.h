#pragma once

#include <bitset>
#include <string_view>

#include "engine/MessageService.h"
#include "engine/SharedValues.h"
#include "engine/Formula.h"
#include "ui/ColouredTextField.h"
#include "pipeflow/FlowContext.h"
#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FrictionStep.h"
#include "velocity/VelocityLimit.h"

namespace gaspipe {

// The five formula steps of the velocity page for a given diameter: velocity,
// Reynolds number, friction factor, pressure drop over the design length and
// specific losses. Inputs are read from the named shared values at the moment
// each step runs; a failing step shows "ОШИБКА!" and the chain goes on.
class VelocityCalculation {
public:
  struct ResultFields {
    ColouredTextField& velocity;
    ColouredTextField& reynolds;
    ColouredTextField& pressureDrop;
    ColouredTextField& specificLoss;
  };

  // context: the page's friction method and trail, whose message service the
  // steps show their boxes through; material: the value naming the pipe
  // material; shownDiameter: the diameter field's value, which must be a
  // diameter for the page to calculate.
  VelocityCalculation(SharedValues& globals, FlowContext& context, ResultFields fields,
                      Formula::Source material, Formula::Source shownDiameter);

  // Velocity first, then the Reynolds, friction (with the pressure drop behind
  // it) and specific-loss steps, whether or not the velocity step succeeded.
  // Inputs no section can have give the data-error box and no results; a
  // field no step of this calculation set is emptied.
  void calculate();

  // The specific loss of the latest calculation, rounded; null when it had none.
  const Value& specificLoss() const { return m_specificLossValue; }

  // A text value replaces the formula; any other value is ignored.
  void setVelocityFormula(const Value& formula) { m_velocity.setFormula(formula); }
  void setPressureDropFormula(const Value& formula) { m_pressureDrop.setFormula(formula); }
  void setSpecificLossFormula(const Value& formula) { m_specificLoss.setFormula(formula); }

  VelocityLimit& limit() { return m_limit; }
  const VelocityLimit& limit() const { return m_limit; }
  std::string_view velocityFormula() const { return m_velocity.formula(); }
  std::string_view frictionFormula() const { return m_friction.formula(); }
  std::string_view pressureDropFormula() const { return m_pressureDrop.formula(); }

private:
  enum Result { Velocity, Reynolds, PressureDrop, SpecificLoss, kResultCount };

  bool inputsArePossible();
  void emptyUnset();
  void showReynolds(const Value& reynolds);
  void showPressureDrop(const Value& pressureDrop);

  FlowContext& m_context;
  MessageService* m_messages;
  ResultFields m_fields;
  Formula::Source m_shownDiameter;
  std::bitset<kResultCount> m_setInRun;
  Value m_specificLossValue;

  SharedValue m_flow;
  SharedValue m_diameter;
  SharedValue m_pressure;
  SharedValue m_density;
  SharedValue m_length;
  SharedValue m_permissibleLoss;
  SharedValue m_pressureDropValue;

  VelocityLimit m_limit;
  Formula m_velocity{3, flow::kLowPressureVelocity};
  Formula m_reynolds{3, flow::kReynolds};
  FrictionStep m_friction;
  Formula m_pressureDrop{6, flow::kLowPressureDrop};
  // The permissible loss %1 spread over the design length %2, in the unit of
  // the pressure mode.
  Formula m_specificLoss{2, flow::kLowPressureSpecificLoss};
};

}  // namespace gaspipe
