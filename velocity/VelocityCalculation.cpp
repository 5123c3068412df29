#include "velocity/VelocityCalculation.h"

#include <utility>

#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "pipeflow/DataErrorBox.h"
#include "pipeflow/FlowSteps.h"
#include "pipeflow/PossibleInputs.h"
#include "pipeflow/PressureDropBudget.h"

namespace gaspipe {
namespace {

Formula::Source reader(const SharedValue& value) {
  return [&value] { return value.read(); };
}

Formula::Source constant(std::string_view text) {
  return [text] { return Value::text(Text(text)); };
}

}  // namespace

VelocityCalculation::VelocityCalculation(SharedValues& globals, FlowContext& context, ResultFields fields,
                                         Formula::Source material, Formula::Source shownDiameter)
    : m_context(context),
      m_messages(context.messages()),
      m_fields(fields),
      m_shownDiameter(std::move(shownDiameter)),
      m_flow(globals, toCp1251("Стандартный расход")),
      m_diameter(globals, toCp1251("Диаметр газопровода")),
      m_pressure(globals, toCp1251("Давление газа")),
      m_density(globals, toCp1251("Плотность газа"), Value::text("0.72")),
      m_length(globals, toCp1251("Длина газопровода"), Value::text("41")),
      m_permissibleLoss(globals, toCp1251("Допустимые потери"), Value::text("180")),
      m_pressureDropValue(globals, toCp1251("Удельные потери")),
      m_limit(globals, fields.velocity),
      m_friction(context, std::move(material), reader(m_diameter)) {
  m_velocity.setSource(1, reader(m_flow));
  m_velocity.setSource(2, reader(m_diameter));
  m_velocity.setSource(3, reader(m_pressure));
  m_velocity.onResult = [this](const Value& v) {
    m_context.rounded(0.01, m_limit.checkAndShow(v));
    m_setInRun.set(Velocity);
  };
  m_velocity.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_velocity, flow::kVelocityStep);

  m_reynolds.setSource(1, reader(m_flow));
  m_reynolds.setSource(2, reader(m_diameter));
  m_reynolds.setSource(3, constant(flow::kKinematicViscosity));
  m_reynolds.onResult = [this](const Value& re) { showReynolds(re); };
  m_reynolds.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_reynolds, flow::kReynoldsStep);

  // The unrounded Reynolds number, or its error value after a failed step.
  Formula& friction = m_friction.element();
  friction.setSource(1, [this] { return m_reynolds.readResult(); });
  friction.onResult = [this](const Value&) { m_pressureDrop.calculate(); };
  friction.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };

  m_pressureDrop.setSource(1, [this] { return m_friction.element().readResult(); });
  m_pressureDrop.setSource(2, reader(m_flow));
  m_pressureDrop.setSource(3, reader(m_density));
  m_pressureDrop.setSource(4, reader(m_length));
  m_pressureDrop.setSource(5, reader(m_diameter));
  m_pressureDrop.setSource(6, constant(flow::kAtmosphericPressure));
  m_pressureDrop.onResult = [this](const Value& dp) { showPressureDrop(dp); };
  m_pressureDrop.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_pressureDrop, flow::kPressureDropStep);

  m_specificLoss.setSource(1, reader(m_permissibleLoss));
  m_specificLoss.setSource(2, reader(m_length));
  m_specificLoss.onResult = [this](const Value& q) {
    const Value rounded = roundToStep(q, 0.000001);
    m_context.rounded(0.000001, rounded);
    m_fields.specificLoss.pushValue(rounded);
    m_specificLossValue = rounded;
    m_setInRun.set(SpecificLoss);
  };
  m_specificLoss.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_specificLoss, flow::kSpecificLossStep);
}

void VelocityCalculation::calculate() {
  const FlowContext::Calculation calculation = m_context.calculation();
  m_setInRun.reset();
  if (inputsArePossible()) {
    m_velocity.calculate();
    m_reynolds.calculate();
    m_friction.element().calculate();
    m_specificLoss.calculate();
  } else {
    showDataError(m_messages, ErrorCaption::InputStep);
  }
  emptyUnset();
}

bool VelocityCalculation::inputsArePossible() {
  SectionInputs inputs;
  inputs.flow = m_flow.read();
  inputs.density = m_density.read();
  inputs.length = m_length.read();
  inputs.permissibleLoss = m_permissibleLoss.read();
  inputs.diameter = m_shownDiameter ? m_shownDiameter() : m_diameter.read();
  if (m_context.mode() == PressureMode::MediumHigh) inputs.pressure = m_pressure.read();
  return possibleInputs(inputs);
}

void VelocityCalculation::emptyUnset() {
  if (!m_setInRun[Velocity]) m_limit.clear();
  if (!m_setInRun[Reynolds]) m_fields.reynolds.clear();
  if (!m_setInRun[PressureDrop]) {
    m_fields.pressureDrop.clear();
    m_pressureDropValue.write(Value());
  }
  if (!m_setInRun[SpecificLoss]) {
    m_fields.specificLoss.clear();
    m_specificLossValue = Value();
  }
}

void VelocityCalculation::showReynolds(const Value& reynolds) {
  const Value rounded = roundToStep(reynolds, 0.01);
  m_context.rounded(0.01, rounded);
  const FrictionChoice choice = m_friction.choose(reynolds, rounded);
  m_fields.reynolds.highlightedDisplay(rounded, choice.colour);
  m_setInRun.set(Reynolds);
}

void VelocityCalculation::showPressureDrop(const Value& pressureDrop) {
  const Value rounded = roundToStep(pressureDrop, 0.000001);
  m_context.rounded(0.000001, rounded);
  const PressureMode mode = m_context.mode();
  const PressureDropBudget budget(mode, m_permissibleLoss.read(),
                                  mode == PressureMode::Low ? Value() : m_pressure.read());
  pushPressureDrop(m_fields.pressureDrop, rounded, budget, m_context.method());
  m_pressureDropValue.write(rounded);
  m_setInRun.set(PressureDrop);
}

}  // namespace gaspipe
