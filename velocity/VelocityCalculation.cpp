/*
 * Wires one FlowChain and one specific-loss Formula to the section state and the four result
 * fields. The constructor gives each step readers of state members, plus callbacks that show a
 * result, store it back in the state and set its bit in m_setInRun. calculate() clears the bits,
 * checks the inputs, runs the steps and then empties every field whose bit stayed clear. applyMode
 * switches the chain and the specific-loss formula to the mode's formulas together.
 */
#include "velocity/VelocityCalculation.h"

#include <utility>

#include "pipeflow/DataErrorBox.h"
#include "pipeflow/FlowSteps.h"
#include "pipeflow/PossibleInputs.h"
#include "ui/Colours.h"

namespace gaspipe {
namespace {

// Captures by reference, so every call reads the state member's value at that moment, and the
// state must outlive the reader.
Formula::Source reader(const Value& value) {
  return [&value] { return value; };
}

}  // namespace

VelocityCalculation::VelocityCalculation(SectionState& state, CalculationContext& context, ResultFields fields,
                                         Formula::Source shownDiameter)
    : m_state(state),
      m_context(context),
      m_messages(context.messages()),
      m_fields(fields),
      m_shownDiameter(std::move(shownDiameter)),
      m_chain(context,
              {reader(state.checkedFlow), reader(state.checkedDiameter), reader(state.checkedPressure),
               reader(state.density), reader(state.length), reader(state.permissibleLoss), reader(state.material)},
              ReynoldsForFriction::Unrounded, ErrorCaption::InputStep) {
  m_chain.onVelocity = [this](const Value& velocity, bool overLimit) {
    // overLimit chooses the alarm colour; the field returns the text it shows.
    const Text shown = m_fields.velocity.highlightedDisplay(velocity, alarmColour(overLimit));
    // The text, not the number, so the report prints exactly what the field shows.
    m_state.shownVelocity = Value::text(shown);
    m_setInRun.set(Velocity);
  };
  m_chain.onReynolds = [this](const Value& reynolds, const FrictionChoice& choice) {
    m_fields.reynolds.highlightedDisplay(reynolds, alarmColour(choice.turbulent));
    m_setInRun.set(Reynolds);
  };
  // The hint depends on the friction method as well as the drop, and the colour marks a drop over
  // the budget.
  m_chain.onPressureDrop = [this](const Value& drop, const PressureDropBudget& budget) {
    m_fields.pressureDrop.setHint(budget.hint(drop, m_context.method()));
    m_fields.pressureDrop.pushValue(drop, alarmColour(budget.exceeds(drop)));
    m_state.pressureDrop = drop;
    m_setInRun.set(PressureDrop);
  };

  // Slots 1 and 2 fill the formula's %1 and %2.
  m_specificLoss.setSource(1, reader(state.permissibleLoss));
  m_specificLoss.setSource(2, reader(state.length));
  m_specificLoss.onResult = [this](const Value& q) {
    // Rounded before it is both shown and stored, so the field and the report agree.
    const Value rounded = m_context.round(q, flow::kLossRounding);
    m_fields.specificLoss.pushValue(rounded);
    m_state.specificLoss = rounded;
    m_setInRun.set(SpecificLoss);
  };
  // A failing step leaves its bit clear, so emptyUnset empties its field afterwards.
  m_specificLoss.onError = [this](int) { showDataError(m_messages, ErrorCaption::InputStep); };
  m_context.watch(m_specificLoss, flow::kSpecificLossStep);
}

void VelocityCalculation::calculate() {
  const CalculationContext::Calculation calculation = m_context.calculation();
  // Without this reset, a result from an earlier run would survive a run that failed to give it.
  m_setInRun.reset();
  if (inputsArePossible()) {
    m_chain.runVelocity();
    m_chain.runReynolds();
    m_specificLoss.calculate();
  } else {
    // No step runs, so all four bits stay clear and every result field and stored value is
    // emptied.
    showDataError(m_messages, ErrorCaption::InputStep);
  }
  emptyUnset();
}

void VelocityCalculation::applyMode(PressureMode mode) {
  m_chain.setMode(mode);
  m_specificLoss.setFormula(Value::text(Text(formulasOf(mode).specificLoss)));
}

bool VelocityCalculation::inputsArePossible() {
  SectionInputs inputs;
  inputs.flow = m_state.checkedFlow;
  inputs.density = m_state.density;
  inputs.length = m_state.length;
  inputs.permissibleLoss = m_state.permissibleLoss;
  // With a source given, the diameter field's current value is checked in place of the last
  // checked diameter.
  inputs.diameter = m_shownDiameter ? m_shownDiameter() : m_state.checkedDiameter;
  // In Low mode the pressure stays unset in the inputs and is not checked.
  if (m_context.mode() == PressureMode::MediumHigh) inputs.pressure = m_state.checkedPressure;
  return possibleInputs(inputs);
}

void VelocityCalculation::emptyUnset() {
  if (!m_setInRun[Velocity]) {
    m_fields.velocity.clear();
    m_state.shownVelocity = Value();
  }
  // The Reynolds number has no state member, so only its field is emptied.
  if (!m_setInRun[Reynolds]) m_fields.reynolds.clear();
  if (!m_setInRun[PressureDrop]) {
    m_fields.pressureDrop.clear();
    m_state.pressureDrop = Value();
  }
  if (!m_setInRun[SpecificLoss]) {
    m_fields.specificLoss.clear();
    m_state.specificLoss = Value();
  }
}

}  // namespace gaspipe
