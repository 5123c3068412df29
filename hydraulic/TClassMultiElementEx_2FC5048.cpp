/*
 * Computes the Reynolds number from flow, a stored diameter and a fixed viscosity, then the
 * friction factor from that number. calculate copies the diameter first, so the formula reads a
 * single value for the whole step. The rounded number goes to onReynoldsNumber, chooses the
 * friction formula and the colour, is shown through onShow and finally triggers the friction step,
 * whose result goes to onFriction.
 */
#include "hydraulic/TClassMultiElementEx_2FC5048.h"

#include <utility>

#include "engine/NumberText.h"
#include "hydraulic/HydraulicMessages.h"

namespace gaspipe {

namespace {

constexpr const char* kKinematicViscosity = "0.0000145";
constexpr const char* kTurbulentThreshold = "100000";
constexpr const char* kTurbulentFriction = "1/((1.82*lg(%1)-1.64)^2)";
constexpr const char* kLaminarFriction = "0.3164/%1^0.25";

}  // namespace

TClassMultiElementEx_2FC5048::TClassMultiElementEx_2FC5048(Source flow, Source storedDiameter,
                                                           MessageService* messages)
    : m_storedDiameter(std::move(storedDiameter)),
      m_messages(messages),
      m_reynolds(3, "(0.0354 * %1) / (%2/10) / %3"),
      m_friction(1, kTurbulentFriction) {
  m_reynolds.setSource(1, std::move(flow));
  m_reynolds.setSource(2, [this] { return m_diameterCopy; });
  m_reynolds.setSource(3, [] { return TData::text(kKinematicViscosity); });
  m_reynolds.onResult = [this](const TData& reynolds) { onReynoldsResult(reynolds); };
  m_reynolds.onError = [this](int) { showDataError(m_messages, ErrorCaption::Single); };

  // The rounded Reynolds number is the triggering value of the friction step.
  m_friction.onResult = [this](const TData& friction) {
    if (onFriction) onFriction(friction);
  };
  m_friction.onError = [this](int) { showDataError(m_messages, ErrorCaption::Triple); };
}

void TClassMultiElementEx_2FC5048::calculate() {
  // An empty source function yields an empty TData instead of a call.
  m_diameterCopy = m_storedDiameter ? m_storedDiameter() : TData();
  m_reynolds.calculate();
}

void TClassMultiElementEx_2FC5048::onReynoldsResult(const TData& reynolds) {
  const TData rounded = roundToStep(reynolds, 0.01);
  if (onReynoldsNumber) onReynoldsNumber(rounded);
  // The colour is settled before the formula, and both before the display.
  if (compareData(rounded, TData::text(kTurbulentThreshold), Relation::Greater)) {
    m_colour = kRed;
    m_friction.setFormula(TData::text(kTurbulentFriction));
  } else {
    m_colour = kBlack;
    m_friction.setFormula(TData::text(kLaminarFriction));
  }
  if (onShow) onShow(rounded, m_colour);
  m_friction.calculate(rounded);
}

}  // namespace gaspipe
