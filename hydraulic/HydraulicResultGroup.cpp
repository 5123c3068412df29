/*
 * Each show or set call fills one field and marks it in m_setInRun, so a run goes beginRun, then
 * the page's show and set calls, then endRun, which empties whatever that run left unmarked.
 * Setting the standard diameter fires its field's onChange, which runs the chain's velocity step.
 * The chain's callbacks then show velocity, Reynolds number and pressure drop, each coloured by
 * its own alarm test. The design and standard diameters also pass into the section state, where
 * the velocity page and the report read them.
 */
#include "hydraulic/HydraulicResultGroup.h"

#include <utility>

#include "engine/Cp1251.h"
#include "pipeflow/FlowFormulas.h"
#include "ui/Colours.h"

namespace gaspipe {

namespace {

// The velocity formula before the first category is chosen.
constexpr const char* kInitialVelocityFormula = "%1/3600/pi/%2 / %2*4000000";

}  // namespace

// The chain reads the diameter from m_standardDiameterStore, not from the field's text, so it
// always checks the value the run stored. Density, length and material are read from the section
// state each time a step runs.
HydraulicResultGroup::HydraulicResultGroup(SectionState& state, Source flow, Source pressure, Source loss,
                                           CalculationContext& context)
    : m_state(state),
      m_context(context),
      m_designDiameterLabel(toCp1251("Расчетный диаметр (мм)")),
      m_standardDiameterLabel(toCp1251("Стандарт. диаметр (мм)"), true),
      m_specificLossCaption(toCp1251(formulasOf(PressureMode::Low).specificLossCaption)),
      m_velocityLabel(toCp1251("Скорость газа (м/сек)"), true),
      m_reynoldsLabel(toCp1251("Число Рейнольдса"), true),
      m_pressureDropCaption(toCp1251(formulasOf(PressureMode::Low).pressureDropCaption)),
      m_chain(context,
              {std::move(flow), [this] { return m_standardDiameterStore; }, std::move(pressure),
               [this] { return m_state.density; }, [this] { return m_state.length; }, std::move(loss),
               [this] { return m_state.material; }},
              ReynoldsForFriction::Rounded, ErrorCaption::CheckStep, kInitialVelocityFormula),
      m_blink(m_standardDiameterField) {
  m_designDiameterField.setReadOnly(true);
  m_standardDiameterField.setReadOnly(true);
  m_specificLossField.setReadOnly(true);

  // Only the number the field reports is stored, as a real; the unrounded result stays in the
  // page's formula.
  m_designDiameterField.onChange = [this](double diameter) { m_state.designDiameter = Value::real(diameter); };
  // The velocity step runs before the state takes the field's text, so it works on the store that
  // setStandardDiameter has just written.
  m_standardDiameterField.onChange = [this](const Text&) {
    m_chain.runVelocity();
    m_state.standardDiameter = Value::text(m_standardDiameterField.text());
  };
  // A click on the caption forgets the pressure drop the report prints, until
  // the velocity page calculates again.
  m_specificLossCaption.onClick = [this] { m_state.pressureDrop = Value(); };

  // The value is shown in the alarm colour only when the chain reports it over the mode's velocity
  // limit.
  m_chain.onVelocity = [this](const Value& velocity, bool overLimit) {
    m_velocityField.highlightedDisplay(velocity, alarmColour(overLimit));
    m_setInRun.set(Velocity);
  };
  // choice.turbulent sets the colour, so a turbulent regime is shown in the alarm colour.
  m_chain.onReynolds = [this](const Value& reynolds, const FrictionChoice& choice) {
    m_reynoldsField.highlightedDisplay(reynolds, alarmColour(choice.turbulent));
    m_setInRun.set(Reynolds);
  };
  // The hint is set before the value is pushed, so both come from the same budget and method.
  m_chain.onPressureDrop = [this](const Value& drop, const PressureDropBudget& budget) {
    m_pressureDropField.setHint(budget.hint(drop, m_context.method()));
    m_pressureDropField.pushValue(drop, alarmColour(budget.exceeds(drop)));
    m_setInRun.set(PressureDrop);
  };
}

void HydraulicResultGroup::showDesignDiameter(const Value& diameter) {
  // The field shows the diameter rounded by the context to kDiameterRounding.
  m_designDiameterField.setText(m_context.round(diameter, flow::kDiameterRounding).toText());
  m_setInRun.set(DesignDiameter);
}

void HydraulicResultGroup::showSpecificLoss(const Value& specificLoss) {
  m_specificLossField.setText(m_context.round(specificLoss, flow::kLossRounding).toText());
  m_setInRun.set(SpecificLoss);
}

// The store is written first because setValue fires the field's onChange, and the velocity step it
// runs reads the store; setting it afterwards would check the previous diameter.
void HydraulicResultGroup::setStandardDiameter(const Value& standardDiameter, const Text& hint) {
  m_standardDiameterStore = standardDiameter;
  m_setInRun.set(StandardDiameter);
  m_standardDiameterField.setHint(hint);
  m_standardDiameterField.setValue(standardDiameter);
}

void HydraulicResultGroup::beginRun() {
  // Every result starts unmarked, so one that this run does not reach is emptied in endRun.
  m_setInRun.reset();
  // The checks run on the diameter this run selects, or on none.
  m_standardDiameterStore = Value();
}

void HydraulicResultGroup::endRun() {
  // A failed or skipped design-diameter step leaves an empty field rather than the previous run's
  // number.
  if (!m_setInRun[DesignDiameter]) m_designDiameterField.setText(Text());
  if (!m_setInRun[StandardDiameter]) {
    m_standardDiameterField.clear();
    // The velocity page then takes no diameter over either.
    m_state.standardDiameter = Value();
  }
  if (!m_setInRun[SpecificLoss]) m_specificLossField.clear();
  if (!m_setInRun[Velocity]) m_velocityField.clear();
  if (!m_setInRun[Reynolds]) m_reynoldsField.clear();
  if (!m_setInRun[PressureDrop]) m_pressureDropField.clear();
}

// The chain is switched to the new mode before the captions change, so both follow the same mode.
void HydraulicResultGroup::applyMode(PressureMode mode) {
  m_chain.setMode(mode);
  const PressureModeFormulas formulas = formulasOf(mode);
  m_specificLossCaption.setCaption(toCp1251(formulas.specificLossCaption));
  m_pressureDropCaption.setCaption(toCp1251(formulas.pressureDropCaption));
}

}  // namespace gaspipe
