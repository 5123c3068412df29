/*
 * Evaluates the page formulas for one network section at a time. The constructor builds velocity,
 * Reynolds, friction and drop elements whose sources read m_input, m_meanPressure and stored
 * constants, so bind must run before any calculate. run evaluates Reynolds, friction and drop in
 * that order and stops at the first element with an error. velocity is evaluated separately. trace
 * attaches the trail for one run and velocity and returns what was recorded.
 */
#include "pipeflow/SectionFlow.h"

#include "engine/Cp1251.h"
#include "pipeflow/FlowFormulas.h"
#include "pipeflow/FlowSteps.h"

namespace gaspipe::flow {
namespace {

// The constants are texts, read once to numbers through Value.
double constantOf(std::string_view text) { return Value::text(Text(text)).toReal(); }

// The medium/high drop uses the network formula, whose %4 already includes local resistances.
std::string_view dropFormula(PressureMode mode) {
  return mode == PressureMode::Low ? kLowPressureDrop : kNetworkMediumHighPressureDrop;
}

}  // namespace

// m_settings is declared before m_context, and m_context before m_friction, so each is built
// before the next refers to it.
SectionFlow::SectionFlow(PressureMode mode, FrictionMethod method)
    : m_mode(mode),
      m_settings{method, nullptr},
      m_context(&m_settings, TrailPage::Hydraulic, nullptr),
      m_viscosity(constantOf(kKinematicViscosity)),
      m_atmospheric(constantOf(kAtmosphericPressure)),
      m_velocity(3, formulasOf(mode).velocity),
      m_reynolds(3, kReynolds),
      m_friction(
          m_context,
          [this] {
            // The material goes through its Cyrillic name, so roughnessOf maps polyethylene apart
            // from steel.
            return Value::text(toCp1251(m_input.material == PipeMaterial::Polyethylene ? "Полиэтилен" : "Сталь"));
          },
          [this] { return Value::real(m_input.innerMm); }),
      m_drop(6, dropFormula(mode)) {
  m_context.setMode(mode);
  m_velocity.setSource(1, [this] { return Value::real(m_input.flow); });
  m_velocity.setSource(2, [this] { return Value::real(m_input.innerMm); });
  m_velocity.setSource(3, [this] { return Value::real(m_meanPressure); });
  m_context.watch(m_velocity, kVelocityStep);

  m_reynolds.setSource(1, [this] { return Value::real(m_input.flow); });
  m_reynolds.setSource(2, [this] { return Value::real(m_input.innerMm); });
  m_reynolds.setSource(3, [this] { return Value::real(m_viscosity); });
  m_context.watch(m_reynolds, kReynoldsStep);

  // The friction formula's %1 is the unrounded Reynolds result.
  m_friction.element().setSource(1, [this] { return Value::real(m_reynolds.result()); });

  m_drop.setSource(1, [this] { return Value::real(m_friction.element().result()); });
  m_drop.setSource(2, [this] { return Value::real(m_input.flow); });
  m_drop.setSource(3, [this] { return Value::real(m_input.density); });
  m_drop.setSource(4, [this] { return Value::real(m_input.designLength); });
  m_drop.setSource(5, [this] { return Value::real(m_input.innerMm); });
  m_drop.setSource(6, [this] { return Value::real(m_atmospheric); });
  m_context.watch(m_drop, kPressureDropStep);
  // Failures are read from the elements, never shown in a box.
  for (Formula* element : {&m_velocity, &m_reynolds, &m_friction.element(), &m_drop}) {
    // An empty handler leaves failures to errorKind, which run and velocity check.
    element->onError = [](int) {};
  }
}

void SectionFlow::bind(const SectionFlowInput& input, double meanAbsolutePressure) {
  m_input = input;
  m_meanPressure = meanAbsolutePressure;
}

SectionFlowResult SectionFlow::run(const SectionFlowInput& input) {
  // The stored mean pressure is kept, since run uses no formula that reads it.
  bind(input, m_meanPressure);
  SectionFlowResult result;
  // Zero flow returns the default result: evaluated, all values 0, and no formula run.
  if (input.flow == 0.0) return result;
  m_reynolds.calculate();
  if (m_reynolds.errorKind() != Formula::NoError) return SectionFlowResult::failedAt(FailedStep::Reynolds);
  const Value reynolds = Value::real(m_reynolds.result());
  // The network reads the friction rule off the unrounded number under either method.
  FrictionChoice choice{method(), input.heldFriction, false, reynolds, std::nullopt};
  if (input.heldFriction.empty()) {
    // Both arguments are the unrounded number.
    choice = m_friction.choose(reynolds, reynolds);
  } else {
    m_friction.element().setFormula(Value::text(Text(input.heldFriction)));
  }
  m_friction.element().calculate();
  if (m_friction.element().errorKind() != Formula::NoError) return SectionFlowResult::failedAt(FailedStep::Friction);
  m_drop.calculate();
  if (m_drop.errorKind() != Formula::NoError) return SectionFlowResult::failedAt(FailedStep::Drop);
  result.reynolds = m_reynolds.result();
  result.friction = m_friction.element().result();
  result.drop = m_drop.result();
  result.frictionFormula = choice.formula;
  result.codeRegime = choice.code;
  return result;
}

std::optional<double> SectionFlow::velocity(double flow, double innerMm, double meanAbsolutePressure) {
  if (flow == 0.0) return 0.0;
  // Rebinding keeps material, density and length, but heldFriction falls back to empty.
  bind({flow, innerMm, m_input.material, m_input.density, m_input.designLength}, meanAbsolutePressure);
  m_velocity.calculate();
  if (m_velocity.errorKind() != Formula::NoError) return std::nullopt;
  return m_velocity.result();
}

TrailCalculation SectionFlow::trace(const SectionFlowInput& input, double meanAbsolutePressure) {
  // The trail is attached only for this scope; the calculation object is destroyed before it is
  // detached.
  m_settings.trail = &m_trail;
  {
    auto calculation = m_context.calculation();
    run(input);
    velocity(input.flow, input.innerMm, meanAbsolutePressure);
  }
  m_settings.trail = nullptr;
  // The record is moved out and the trail is cleared, so the next trace starts empty.
  TrailCalculation record = std::move(*m_trail.record(TrailPage::Hydraulic));
  m_trail.clear();
  return record;
}

}  // namespace gaspipe::flow
