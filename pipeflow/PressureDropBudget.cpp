/*
 * Holds the allowed pressure drop for a mode and turns a computed drop into tooltip text for the
 * field.
 */
#include "pipeflow/PressureDropBudget.h"

#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "pipeflow/FlowFormulas.h"

namespace gaspipe {

PressureDropBudget::PressureDropBudget(PressureMode mode, const Value& permissibleLoss, const Value& pressure)
    : m_mode(mode),
      m_allowed(mode == PressureMode::Low ? permissibleLoss.toReal() * 10
                                          : 2 * pressure.toReal() * permissibleLoss.toReal()) {}

bool PressureDropBudget::exceeds(const Value& drop) const { return drop.toReal() > m_allowed; }

Text PressureDropBudget::excessHint(const Value& drop) const {
  const double value = drop.toReal();
  // Written as !(>) so that a NaN drop also gives no hint.
  if (!(value > m_allowed)) return Text();
  const Text unit = toCp1251(m_mode == PressureMode::Low ? " Па" : " МПа2");
  // Shown to the precision of the field.
  const Text excess = roundToStep(Value::real(value - m_allowed), flow::kLossRounding).toText();
  return toCp1251("Падение давления больше допустимого (") + formatReal(m_allowed) + unit + toCp1251(") на ") +
         excess + unit;
}

Text PressureDropBudget::hint(const Value& drop, FrictionMethod method) const {
  Text hint = frictionMethodHint(method);
  const Text excess = excessHint(drop);
  // A newline goes between the parts only when both are present.
  if (!hint.empty() && !excess.empty()) hint += "\n";
  return hint + excess;
}

}  // namespace gaspipe
