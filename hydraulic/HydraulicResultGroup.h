#pragma once

#include <bitset>
#include <functional>
#include <string_view>

#include "engine/MessageService.h"
#include "engine/SharedValues.h"
#include "engine/Formula.h"
#include "pipeflow/FlowContext.h"
#include "pipeflow/PressureMode.h"
#include "pipeflow/VelocityLimitCheck.h"
#include "hydraulic/StandardDiameterBlink.h"
#include "hydraulic/ReynoldsUnit.h"
#include "ui/ColouredTextField.h"
#include "ui/Label.h"
#include "ui/NumberField.h"
#include "ui/TextField.h"

namespace gaspipe {

// The result group "Результат расчета": shows the results of a calculation,
// checks the chosen standard diameter (velocity, Reynolds number, friction,
// pressure drop) and publishes the design and standard diameters.
class HydraulicResultGroup {
public:
  using Source = std::function<Value()>;

  // flow, pressure and loss: the input group's flow, average-pressure and
  // permissible-loss fields; context: the page's friction method and trail.
  HydraulicResultGroup(SharedValues& globals, MessageService* messages, Source flow, Source pressure, Source loss,
                       FlowContext& context);
  HydraulicResultGroup(const HydraulicResultGroup&) = delete;
  HydraulicResultGroup& operator=(const HydraulicResultGroup&) = delete;

  void showDesignDiameter(const Value& diameter);
  void showSpecificLoss(const Value& specificLoss);
  // A selected standard diameter: stored, then shown, which runs the velocity
  // step (every setting of the field counts as a change). hint names the
  // pipe where it comes from the catalogue.
  void setStandardDiameter(const Value& standardDiameter, const Text& hint = Text());
  void applyVelocityMode(PressureMode mode);
  void applyLossesMode(PressureMode mode);
  // Reynolds number, friction factor and pressure drop on the stored diameter.
  void calculateReynolds();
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
  std::string_view velocityFormula() const { return m_velocity.formula(); }
  std::string_view pressureDropFormula() const { return m_pressureDrop.formula(); }
  const Text& velocityLimit() const { return m_limit.limit(); }
  ReynoldsUnit& reynoldsUnit() { return m_reynoldsUnit; }
  StandardDiameterBlink& blink() { return m_blink; }

  std::function<void(const Value& reynolds)> onReynoldsNumber;
  std::function<void(const Text& formula)> onPressureDropFormula;
  std::function<void(const Text& caption)> onPressureDropCaption;

private:
  enum Result { DesignDiameter, StandardDiameter, SpecificLoss, Velocity, Reynolds, PressureDrop, kResultCount };

  void velocityStep();

  MessageService* m_messages;
  FlowContext& m_context;
  Source m_pressure;
  Source m_loss;
  std::bitset<kResultCount> m_setInRun;

  Label m_designDiameterLabel;
  Label m_standardDiameterLabel;
  Label m_specificLossCaption;
  Label m_velocityLabel;
  Label m_reynoldsLabel;
  Label m_pressureDropCaption;

  NumberField m_designDiameterField{"0"};
  TextField m_standardDiameterField{"0"};
  TextField m_specificLossField{"0"};
  ColouredTextField m_velocityField;
  ColouredTextField m_reynoldsField;
  ColouredTextField m_pressureDropField;

  SharedValue m_designDiameterVar;
  SharedValue m_standardDiameterVar;
  SharedValue m_specificLossVar;
  SharedValue m_densityVar;
  SharedValue m_lengthVar;
  SharedValue m_materialVar;

  Value m_standardDiameterStore;
  Formula m_velocity;
  Formula m_pressureDrop;
  VelocityLimitCheck m_limit;
  ReynoldsUnit m_reynoldsUnit;
  StandardDiameterBlink m_blink;
};

}  // namespace gaspipe
