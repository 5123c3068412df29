#include "hydraulic/HydraulicResultGroup.h"

#include <utility>

#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "pipeflow/DataErrorBox.h"
#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FlowSteps.h"
#include "pipeflow/PressureDropBudget.h"

namespace gaspipe {

namespace {

// The velocity formula before the first category is chosen.
constexpr const char* kInitialVelocityFormula = "%1/3600/pi/%2 / %2*4000000";

struct LossesCaptions {
  std::string_view specificLoss;
  std::string_view pressureDrop;
};

LossesCaptions lossesCaptions(PressureMode mode) {
  return {formulasOf(mode).specificLossCaption, mode == PressureMode::Low
                                                    ? "Падение давления на расч. длине газ-да (Па)"
                                                    : "Падение давления на расч. длине газ-да (МПа2)"};
}

}  // namespace

HydraulicResultGroup::HydraulicResultGroup(SharedValues& globals, MessageService* messages, Source flow,
                                           Source pressure, Source loss, FlowContext& context)
    : m_messages(messages),
      m_context(context),
      m_pressure(std::move(pressure)),
      m_loss(std::move(loss)),
      m_designDiameterLabel(toCp1251("Расчетный диаметр (мм)")),
      m_standardDiameterLabel(toCp1251("Стандарт. диаметр (мм)"), true),
      m_specificLossCaption(toCp1251(lossesCaptions(PressureMode::Low).specificLoss)),
      m_velocityLabel(toCp1251("Скорость газа (м/сек)"), true),
      m_reynoldsLabel(toCp1251("Число Рейнольдса"), true),
      m_pressureDropCaption(toCp1251(lossesCaptions(PressureMode::Low).pressureDrop)),
      m_designDiameterVar(globals, toCp1251("расчетный диаметр"), Value::text("0")),
      m_standardDiameterVar(globals, toCp1251("стандартный диаметр 1")),
      m_specificLossVar(globals, toCp1251("Удельные потери")),
      m_densityVar(globals, toCp1251("Плотность газа"), Value::text("0.72")),
      m_lengthVar(globals, toCp1251("Длина газопровода")),
      m_materialVar(globals, toCp1251("Материал газопровода")),
      m_velocity(3, kInitialVelocityFormula),
      m_pressureDrop(6, flow::kLowPressureDrop),
      m_reynoldsUnit(flow, [this] { return m_standardDiameterStore; }, messages, &context,
                     [this] { return m_materialVar.read(); }),
      m_blink(m_standardDiameterField) {
  m_designDiameterField.setReadOnly(true);
  m_standardDiameterField.setReadOnly(true);
  m_specificLossField.setReadOnly(true);

  m_designDiameterField.onChange = [this](double diameter) { m_designDiameterVar.write(Value::real(diameter)); };
  m_standardDiameterField.onChange = [this](const Text&) { velocityStep(); };
  m_specificLossCaption.onClick = [this] { m_specificLossVar.write(Value()); };

  m_velocity.setSource(1, flow);
  m_velocity.setSource(2, [this] { return m_standardDiameterStore; });
  m_velocity.setSource(3, m_pressure);
  m_velocity.onResult = [this](const Value& velocity) {
    const Value rounded = roundToStep(velocity, 0.01);
    m_context.rounded(0.01, rounded);
    m_velocityField.highlightedDisplay(rounded, m_limit.colourFor(rounded));
    m_setInRun.set(Velocity);
  };
  m_velocity.onError = [this](int) { showDataError(m_messages, ErrorCaption::CheckStep); };
  m_context.watch(m_velocity, flow::kVelocityStep);

  // %1, the friction factor, is the value that triggers the step.
  m_pressureDrop.setSource(2, std::move(flow));
  m_pressureDrop.setSource(3, [this] { return m_densityVar.read(); });
  m_pressureDrop.setSource(4, [this] { return m_lengthVar.read(); });
  m_pressureDrop.setSource(5, [this] { return Value::text(m_standardDiameterField.text()); });
  m_pressureDrop.setSource(6, [] { return Value::text(Text(flow::kAtmosphericPressure)); });
  m_pressureDrop.onResult = [this](const Value& drop) {
    const Value rounded = roundToStep(drop, 0.000001);
    m_context.rounded(0.000001, rounded);
    const PressureMode mode = m_context.mode();
    const PressureDropBudget budget(mode, m_loss(), mode == PressureMode::Low ? Value() : m_pressure());
    pushPressureDrop(m_pressureDropField, rounded, budget, m_context.method());
    m_setInRun.set(PressureDrop);
  };
  m_pressureDrop.onError = [this](int) { showDataError(m_messages, ErrorCaption::CheckStep); };
  m_context.watch(m_pressureDrop, flow::kPressureDropStep);

  m_reynoldsUnit.onReynoldsNumber = [this](const Value& reynolds) {
    if (onReynoldsNumber) onReynoldsNumber(reynolds);
  };
  m_reynoldsUnit.onShow = [this](const Value& reynolds, ColourValue colour) {
    m_reynoldsField.highlightedDisplay(reynolds, colour);
    m_setInRun.set(Reynolds);
  };
  m_reynoldsUnit.onFriction = [this](const Value& friction) { m_pressureDrop.calculate(friction); };
}

void HydraulicResultGroup::showDesignDiameter(const Value& diameter) {
  const Value rounded = roundToStep(diameter, 0.01);
  m_context.rounded(0.01, rounded);
  m_designDiameterField.setText(rounded.toText());
  m_setInRun.set(DesignDiameter);
}

void HydraulicResultGroup::showSpecificLoss(const Value& specificLoss) {
  const Value rounded = roundToStep(specificLoss, 0.000001);
  m_context.rounded(0.000001, rounded);
  m_specificLossField.setText(rounded.toText());
  m_setInRun.set(SpecificLoss);
}

void HydraulicResultGroup::setStandardDiameter(const Value& standardDiameter, const Text& hint) {
  m_standardDiameterStore = standardDiameter;
  m_setInRun.set(StandardDiameter);
  m_standardDiameterField.setHint(hint);
  m_standardDiameterField.setValue(standardDiameter);
}

void HydraulicResultGroup::beginRun() {
  m_setInRun.reset();
  // The checks run on the diameter this run selects, or on none.
  m_standardDiameterStore = Value();
}

void HydraulicResultGroup::endRun() {
  if (!m_setInRun[DesignDiameter]) m_designDiameterField.setText(Text());
  if (!m_setInRun[StandardDiameter]) {
    m_standardDiameterField.clear();
    // The velocity page then imports no diameter either.
    m_standardDiameterVar.write(Value());
  }
  if (!m_setInRun[SpecificLoss]) m_specificLossField.clear();
  if (!m_setInRun[Velocity]) m_velocityField.clear();
  if (!m_setInRun[Reynolds]) m_reynoldsField.clear();
  if (!m_setInRun[PressureDrop]) m_pressureDropField.clear();
}

void HydraulicResultGroup::applyVelocityMode(PressureMode mode) {
  const PressureModeFormulas formulas = formulasOf(mode);
  m_velocity.setFormula(Value::text(Text(formulas.velocity)));
  m_limit.setLimit(Text(formulas.velocityLimit));
}

void HydraulicResultGroup::applyLossesMode(PressureMode mode) {
  const LossesCaptions captions = lossesCaptions(mode);
  m_specificLossCaption.setCaption(toCp1251(captions.specificLoss));
  const Text formula(formulasOf(mode).pressureDrop);
  m_pressureDrop.setFormula(Value::text(formula));
  if (onPressureDropFormula) onPressureDropFormula(formula);
  const Text caption = toCp1251(captions.pressureDrop);
  if (onPressureDropCaption) onPressureDropCaption(caption);
  m_pressureDropCaption.setCaption(caption);
}

void HydraulicResultGroup::calculateReynolds() { m_reynoldsUnit.calculate(); }

void HydraulicResultGroup::velocityStep() {
  m_velocity.calculate();
  m_standardDiameterVar.write(Value::text(m_standardDiameterField.text()));
}

}  // namespace gaspipe
