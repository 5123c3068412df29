/*
 * A call to calculate copies the standard diameter once and evaluates the Reynolds formula on the
 * flow, that copy and the kinematic viscosity. The result handler rounds the number to 0.01,
 * chooses the friction formula, shows the number with its colour, and then evaluates friction on
 * the value the choice names. A Reynolds failure shows the input-step error box; a friction
 * failure shows the check-step one.
 */
#include "hydraulic/ReynoldsUnit.h"

#include <utility>

#include "engine/NumberText.h"
#include "pipeflow/DataErrorBox.h"
#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FlowSteps.h"

namespace gaspipe {

// m_defaultContext is declared before m_context, so it already exists when the reference binds to
// it.
ReynoldsUnit::ReynoldsUnit(Source flow, Source storedDiameter, MessageService* messages, FlowContext* context,
                           Source material)
    : m_storedDiameter(std::move(storedDiameter)),
      m_messages(messages),
      m_context(context ? *context : m_defaultContext),
      m_reynolds(3, flow::kReynolds),
      m_friction(m_context, std::move(material), [this] { return m_diameterCopy; }) {
  m_reynolds.setSource(1, std::move(flow));
  m_reynolds.setSource(2, [this] { return m_diameterCopy; });
  m_reynolds.setSource(3, [] { return Value::text(Text(flow::kKinematicViscosity)); });
  m_reynolds.onResult = [this](const Value& reynolds) { onReynoldsResult(reynolds); };
  m_reynolds.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_reynolds, flow::kReynoldsStep);

  // The Reynolds number the regime was read from is the triggering value of
  // the friction step.
  m_friction.element().onResult = [this](const Value& friction) {
    if (onFriction) onFriction(friction);
  };
  m_friction.element().onError = [this](int) { showDataError(m_messages, ErrorCaption::CheckStep); };
}

void ReynoldsUnit::calculate() {
  // Both steps read this copy, so a store that changes during the run cannot split them; without a
  // source the diameter is null.
  m_diameterCopy = m_storedDiameter ? m_storedDiameter() : Value();
  m_reynolds.calculate();
}

void ReynoldsUnit::onReynoldsResult(const Value& reynolds) {
  // For example 12345.678 becomes 12345.68, and that rounded value is what the listeners get.
  const Value rounded = roundToStep(reynolds, 0.01);
  m_context.rounded(0.01, rounded);
  if (onReynoldsNumber) onReynoldsNumber(rounded);
  // The colour is settled before the formula, and both before the display.
  const FrictionChoice choice = m_friction.choose(reynolds, rounded);
  if (onShow) onShow(rounded, choice.colour);
  // choice.reynolds is the rounded or the unrounded number, as the choice made for the method.
  m_friction.element().calculate(choice.reynolds);
}

}  // namespace gaspipe
