/*
 * Wires the formula elements of the pipe check together. Velocity reads flow, diameter and
 * pressure. Reynolds reads flow, diameter and a constant viscosity; its result goes to
 * reynoldsFound, which rounds it, lets the friction step choose, and evaluates friction, whose
 * success evaluates the pressure drop. Sources are called when a step runs, so each run reads the
 * section's current values. Results pass through the context's round and watch, which record them,
 * before reaching the page callbacks.
 */
#include "pipeflow/FlowChain.h"

#include <utility>

#include "pipeflow/FlowSteps.h"

namespace gaspipe {
namespace {

// The lambda keeps only the string_view, so the text must outlive the source; the callers here
// pass constexpr constants.
Formula::Source constant(std::string_view text) {
  return [text] { return Value::text(Text(text)); };
}

}  // namespace

FlowChain::FlowChain(CalculationContext& context, Sources sources, ReynoldsForFriction forFriction,
                     ErrorCaption checkCaption, std::string_view velocityFormula)
    : m_context(context),
      m_sources(std::move(sources)),
      m_forFriction(forFriction),
      m_velocity(3, velocityFormula),
      m_friction(context, m_sources.material, m_sources.diameter) {
  MessageService* messages = context.messages();
  // Each handler ignores the error argument and shows the box with its caption. The service is
  // taken once, at construction, so a context without one never shows a box.
  const auto failed = [messages](ErrorCaption caption) {
    return [messages, caption](int) { showDataError(messages, caption); };
  };

  m_velocity.setSource(1, m_sources.flow);
  m_velocity.setSource(2, m_sources.diameter);
  m_velocity.setSource(3, m_sources.pressure);
  // The velocity is rounded to 0.01 before the limit check, so the over-limit flag judges the
  // value the field shows.
  m_velocity.onResult = [this](const Value& velocity) {
    const Value rounded = m_context.round(velocity, flow::kVelocityRounding);
    if (onVelocity) onVelocity(rounded, m_limit.exceeds(rounded));
  };
  m_velocity.onError = failed(checkCaption);
  m_context.watch(m_velocity, flow::kVelocityStep);

  m_reynolds.setSource(1, m_sources.flow);
  m_reynolds.setSource(2, m_sources.diameter);
  m_reynolds.setSource(3, constant(flow::kKinematicViscosity));
  m_reynolds.onResult = [this](const Value& reynolds) { reynoldsFound(reynolds); };
  m_reynolds.onError = failed(ErrorCaption::InputStep);
  m_context.watch(m_reynolds, flow::kReynoldsStep);

  Formula& friction = m_friction.element();
  // Friction reads m_frictionReynolds, which reynoldsFound or runReynolds sets just before
  // evaluating friction.
  friction.setSource(1, [this] { return m_frictionReynolds; });
  friction.onResult = [this](const Value&) { m_pressureDrop.calculate(); };
  friction.onError = failed(checkCaption);

  // Reads friction's result at the moment the drop runs, which is directly after friction
  // succeeded.
  m_pressureDrop.setSource(1, [this] { return m_friction.element().readResult(); });
  m_pressureDrop.setSource(2, m_sources.flow);
  m_pressureDrop.setSource(3, m_sources.density);
  m_pressureDrop.setSource(4, m_sources.length);
  m_pressureDrop.setSource(5, m_sources.diameter);
  m_pressureDrop.setSource(6, constant(flow::kAtmosphericPressure));
  m_pressureDrop.onResult = [this](const Value& drop) { pressureDropFound(drop); };
  m_pressureDrop.onError = failed(checkCaption);
  m_context.watch(m_pressureDrop, flow::kPressureDropStep);
}

void FlowChain::setMode(PressureMode mode) {
  const PressureModeFormulas formulas = formulasOf(mode);
  // Changes only the formula texts and the limit; no step is run again.
  m_velocity.setFormula(Value::text(Text(formulas.velocity)));
  m_limit.setLimit(Text(formulas.velocityLimit));
  m_pressureDrop.setFormula(Value::text(Text(formulas.pressureDrop)));
}

void FlowChain::runVelocity() { m_velocity.calculate(); }

void FlowChain::runReynolds() {
  m_reynolds.calculate();
  // A successful Reynolds step has already continued through onResult and reynoldsFound, so only
  // the failure path is handled here.
  if (m_reynolds.errorKind() == Formula::NoError || m_forFriction == ReynoldsForFriction::Rounded) return;
  m_frictionReynolds = m_reynolds.readResult();
  m_friction.element().calculate();
}

void FlowChain::reynoldsFound(const Value& reynolds) {
  const Value rounded = m_context.round(reynolds, flow::kReynoldsRounding);
  // The choice sees both the raw and the rounded number; under the rounded setting, friction reads
  // choice.reynolds, not the rounded field value directly.
  const FrictionChoice choice = m_friction.choose(reynolds, rounded);
  if (onReynolds) onReynolds(rounded, choice);
  m_frictionReynolds = m_forFriction == ReynoldsForFriction::Rounded ? choice.reynolds : reynolds;
  m_friction.element().calculate();
}

void FlowChain::pressureDropFound(const Value& drop) {
  const Value rounded = m_context.round(drop, flow::kLossRounding);
  const PressureMode mode = m_context.mode();
  // At low pressure the budget gets an empty Value for the source pressure; at medium/high it
  // calls the pressure source at this moment.
  const PressureDropBudget budget(mode, m_sources.permissibleLoss(),
                                  mode == PressureMode::Low ? Value() : m_sources.pressure());
  if (onPressureDrop) onPressureDrop(rounded, budget);
}

}  // namespace gaspipe
