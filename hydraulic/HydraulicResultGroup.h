#pragma once

#include <bitset>
#include <string_view>

#include "engine/MessageService.h"
#include "pipeflow/CalculationContext.h"
#include "pipeflow/FlowChain.h"
#include "pipeflow/PressureMode.h"
#include "pipeflow/SectionState.h"
#include "hydraulic/StandardDiameterBlink.h"
#include "ui/ColouredTextField.h"
#include "ui/Label.h"
#include "ui/NumberField.h"
#include "ui/TextField.h"

namespace gaspipe {

// The result group "Результат расчета": shows the results of a calculation,
// checks the chosen standard diameter (velocity, Reynolds number, friction,
// pressure drop) and writes the design and standard diameters into the
// section state.
class HydraulicResultGroup {
public:
  using Source = Formula::Source;

  // flow, pressure and loss: the input group's flow, average-pressure and
  // permissible-loss fields; context: the page's friction method and trail.
  HydraulicResultGroup(SectionState& state, Source flow, Source pressure, Source loss, CalculationContext& context);
  HydraulicResultGroup(const HydraulicResultGroup&) = delete;
  HydraulicResultGroup& operator=(const HydraulicResultGroup&) = delete;

  void showDesignDiameter(const Value& diameter);
  void showSpecificLoss(const Value& specificLoss);
  // A selected standard diameter: stored, then shown, which runs the velocity
  // step (every setting of the field counts as a change). hint names the
  // pipe where it comes from the catalogue.
  void setStandardDiameter(const Value& standardDiameter, const Text& hint = Text());
  // The formulas, limit and captions of the category's pressure mode.
  void applyMode(PressureMode mode);
  // Reynolds number, friction factor and pressure drop on the stored diameter.
  void calculateReynolds() { m_chain.runReynolds(); }
  void startBlink() { m_blink.startBlink(); }
  // A calculation run: it starts without a standard diameter, and at its end
  // every field it did not set is emptied, so that all the group shows comes
  // from the run's inputs.
  void beginRun();
  void endRun();

  Label& designDiameterLabel() { return m_designDiameterLabel; }
  Label& standardDiameterLabel() { return m_standardDiameterLabel; }
  Label& specificLossCaption() { return m_specificLossCaption; }
  Label& velocityLabel() { return m_velocityLabel; }
  Label& reynoldsLabel() { return m_reynoldsLabel; }
  Label& pressureDropCaption() { return m_pressureDropCaption; }

  NumberField& designDiameterField() { return m_designDiameterField; }
  TextField& standardDiameterField() { return m_standardDiameterField; }
  TextField& specificLossField() { return m_specificLossField; }
  ColouredTextField& velocityField() { return m_velocityField; }
  ColouredTextField& reynoldsField() { return m_reynoldsField; }
  ColouredTextField& pressureDropField() { return m_pressureDropField; }

  const Value& standardDiameterStore() const { return m_standardDiameterStore; }
  const FlowChain& chain() const { return m_chain; }
  StandardDiameterBlink& blink() { return m_blink; }

private:
  enum Result { DesignDiameter, StandardDiameter, SpecificLoss, Velocity, Reynolds, PressureDrop, kResultCount };

  SectionState& m_state;
  CalculationContext& m_context;
  std::bitset<kResultCount> m_setInRun;

  Label m_designDiameterLabel;
  Label m_standardDiameterLabel;
  Label m_specificLossCaption;
  Label m_velocityLabel;
  Label m_reynoldsLabel;
  Label m_pressureDropCaption;

  NumberField m_designDiameterField{section::kDiameter};
  TextField m_standardDiameterField{section::kDiameter};
  TextField m_specificLossField{"0"};
  ColouredTextField m_velocityField;
  ColouredTextField m_reynoldsField;
  ColouredTextField m_pressureDropField;

  Value m_standardDiameterStore;
  FlowChain m_chain;
  StandardDiameterBlink m_blink;
};

}  // namespace gaspipe
