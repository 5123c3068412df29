#include "velocity/VelocityCalculation.h"

#include <utility>

#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "pipeflow/DataErrorBox.h"
#include "pipeflow/FlowSteps.h"

namespace gaspipe {
namespace {

THIMathParse::Source reader(const THIGlobalVar& value) {
  return [&value] { return value.read(); };
}

THIMathParse::Source constant(std::string_view text) {
  return [text] { return TData::text(Text(text)); };
}

// The permissible loss %1 spread over the design length %2, as the page's
// specific-loss field shows it.
constexpr StepDescription kSpecificLossStep{
    "Удельные потери давления", {"q", "удельные потери давления", "даПа/м", "МПа/м"}, {flow::kPermissibleLoss, flow::kLength}};

}  // namespace

VelocityCalculation::VelocityCalculation(GlobalVarTable& globals, FlowContext& context, ResultFields fields,
                                         THIMathParse::Source material)
    : m_context(context),
      m_messages(context.messages()),
      m_fields(fields),
      m_flow(globals, toCp1251("Стандартный расход")),
      m_diameter(globals, toCp1251("Диаметр газопровода")),
      m_pressure(globals, toCp1251("Давление газа")),
      m_density(globals, toCp1251("Плотность газа"), TData::text("0.72")),
      m_length(globals, toCp1251("Длина газопровода"), TData::text("41")),
      m_permissibleLoss(globals, toCp1251("Допустимые потери"), TData::text("180")),
      m_pressureDropValue(globals, toCp1251("Удельные потери")),
      m_limit(globals, fields.velocity),
      m_friction(context, std::move(material), reader(m_diameter)) {
  m_velocity.setSource(1, reader(m_flow));
  m_velocity.setSource(2, reader(m_diameter));
  m_velocity.setSource(3, reader(m_pressure));
  m_velocity.onResult = [this](const TData& v) { m_context.rounded(0.01, m_limit.checkAndShow(v)); };
  m_velocity.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_velocity, flow::kVelocityStep);

  m_reynolds.setSource(1, reader(m_flow));
  m_reynolds.setSource(2, reader(m_diameter));
  m_reynolds.setSource(3, constant(flow::kKinematicViscosity));
  m_reynolds.onResult = [this](const TData& re) { showReynolds(re); };
  m_reynolds.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_reynolds, flow::kReynoldsStep);

  // The unrounded Reynolds number, or its error value after a failed step.
  THIMathParse& friction = m_friction.element();
  friction.setSource(1, [this] { return m_reynolds.readResult(); });
  friction.onResult = [this](const TData&) { m_pressureDrop.calculate(); };
  friction.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };

  m_pressureDrop.setSource(1, [this] { return m_friction.element().readResult(); });
  m_pressureDrop.setSource(2, reader(m_flow));
  m_pressureDrop.setSource(3, reader(m_density));
  m_pressureDrop.setSource(4, reader(m_length));
  m_pressureDrop.setSource(5, reader(m_diameter));
  m_pressureDrop.setSource(6, constant(flow::kAtmosphericPressure));
  m_pressureDrop.onResult = [this](const TData& dp) { pushPressureDrop(dp); };
  m_pressureDrop.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_pressureDrop, flow::kPressureDropStep);

  m_specificLoss.setSource(1, reader(m_permissibleLoss));
  m_specificLoss.setSource(2, reader(m_length));
  m_specificLoss.onResult = [this](const TData& q) {
    const TData rounded = roundToStep(q, 0.000001);
    m_context.rounded(0.000001, rounded);
    m_fields.specificLoss.pushValue(rounded);
  };
  m_specificLoss.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_specificLoss, kSpecificLossStep);
}

void VelocityCalculation::calculate() {
  const FlowContext::Calculation calculation = m_context.calculation();
  m_velocity.calculate();
  m_reynolds.calculate();
  m_friction.element().calculate();
  m_specificLoss.calculate();
}

void VelocityCalculation::showReynolds(const TData& reynolds) {
  const TData rounded = roundToStep(reynolds, 0.01);
  m_context.rounded(0.01, rounded);
  const FrictionChoice choice = m_friction.choose(reynolds, rounded);
  m_fields.reynolds.highlightedDisplay(rounded, choice.colour);
}

void VelocityCalculation::pushPressureDrop(const TData& pressureDrop) {
  const TData rounded = roundToStep(pressureDrop, 0.000001);
  m_context.rounded(0.000001, rounded);
  m_fields.pressureDrop.setHint(frictionMethodHint(m_context.method()));
  m_fields.pressureDrop.pushValue(rounded);
  m_pressureDropValue.write(rounded);
}

}  // namespace gaspipe
