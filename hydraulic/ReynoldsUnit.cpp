#include "hydraulic/ReynoldsUnit.h"

#include <utility>

#include "engine/NumberText.h"
#include "pipeflow/DataErrorBox.h"
#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FlowRegime.h"

namespace gaspipe {

ReynoldsUnit::ReynoldsUnit(Source flow, Source storedDiameter,
                                                           MessageService* messages)
    : m_storedDiameter(std::move(storedDiameter)),
      m_messages(messages),
      m_reynolds(3, flow::kReynolds),
      m_friction(1, flow::kTurbulentFriction) {
  m_reynolds.setSource(1, std::move(flow));
  m_reynolds.setSource(2, [this] { return m_diameterCopy; });
  m_reynolds.setSource(3, [] { return TData::text(Text(flow::kKinematicViscosity)); });
  m_reynolds.onResult = [this](const TData& reynolds) { onReynoldsResult(reynolds); };
  m_reynolds.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };

  // The rounded Reynolds number is the triggering value of the friction step.
  m_friction.onResult = [this](const TData& friction) {
    if (onFriction) onFriction(friction);
  };
  m_friction.onError = [this](int) { showDataError(m_messages, ErrorCaption::CheckStep); };
}

void ReynoldsUnit::calculate() {
  m_diameterCopy = m_storedDiameter ? m_storedDiameter() : TData();
  m_reynolds.calculate();
}

void ReynoldsUnit::onReynoldsResult(const TData& reynolds) {
  const TData rounded = roundToStep(reynolds, 0.01);
  if (onReynoldsNumber) onReynoldsNumber(rounded);
  // The colour is settled before the formula, and both before the display.
  const FlowRegime regime = regimeOf(rounded);
  m_friction.setFormula(TData::text(Text(regime.frictionFormula)));
  if (onShow) onShow(rounded, regime.colour);
  m_friction.calculate(rounded);
}

}  // namespace gaspipe
