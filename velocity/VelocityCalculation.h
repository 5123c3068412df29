#pragma once

#include <string_view>

#include "engine/MessageService.h"
#include "engine/THIGlobalVar.h"
#include "engine/THIMathParse.h"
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
  // steps show their boxes through; material: the value naming the pipe material.
  VelocityCalculation(GlobalVarTable& globals, FlowContext& context, ResultFields fields,
                      THIMathParse::Source material);

  // Velocity first, then the Reynolds, friction (with the pressure drop behind
  // it) and specific-loss steps, whether or not the velocity step succeeded.
  void calculate();

  // A text value replaces the formula; any other value is ignored.
  void setVelocityFormula(const TData& formula) { m_velocity.setFormula(formula); }
  void setPressureDropFormula(const TData& formula) { m_pressureDrop.setFormula(formula); }

  VelocityLimit& limit() { return m_limit; }
  const VelocityLimit& limit() const { return m_limit; }
  std::string_view velocityFormula() const { return m_velocity.formula(); }
  std::string_view frictionFormula() const { return m_friction.formula(); }
  std::string_view pressureDropFormula() const { return m_pressureDrop.formula(); }

private:
  void showReynolds(const TData& reynolds);
  void pushPressureDrop(const TData& pressureDrop);

  FlowContext& m_context;
  MessageService* m_messages;
  ResultFields m_fields;

  THIGlobalVar m_flow;
  THIGlobalVar m_diameter;
  THIGlobalVar m_pressure;
  THIGlobalVar m_density;
  THIGlobalVar m_length;
  THIGlobalVar m_permissibleLoss;
  THIGlobalVar m_pressureDropValue;

  VelocityLimit m_limit;
  THIMathParse m_velocity{3, flow::kLowPressureVelocity};
  THIMathParse m_reynolds{3, flow::kReynolds};
  FrictionStep m_friction;
  THIMathParse m_pressureDrop{6, flow::kLowPressureDrop};
  // The permissible loss %1 spread over the design length %2 with the 10 %
  // allowance for local resistances.
  THIMathParse m_specificLoss{2, "%1 / (1.1 * %2)"};
};

}  // namespace gaspipe
