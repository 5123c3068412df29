#pragma once

#include <functional>
#include <string_view>

#include "pipeflow/SectionState.h"
#include "engine/Formula.h"
#include "pipeflow/CalculationContext.h"
#include "pipeflow/CalculationSettings.h"
#include "hydraulic/HydraulicResultGroup.h"
#include "hydraulic/HydraulicInputGroup.h"
#include "hydraulic/StandardDiameterSelector.h"
#include "hydraulic/HydraulicPorts.h"
#include "ui/PlatformServices.h"

namespace gaspipe {

// The hydraulic page: from category, material and the input fields it
// computes the specific loss and the design diameter, brings the diameter to
// the standard series of the material and checks the standard diameter.
class HydraulicPage : public HydraulicPorts {
public:
  // settings: the friction method and trail the program's settings decide; without
  // it the program method, and nothing recorded.
  HydraulicPage(SectionState& state, const PlatformServices& services, const CalculationSettings* settings = nullptr);
  HydraulicPage(const HydraulicPage&) = delete;
  HydraulicPage& operator=(const HydraulicPage&) = delete;

  void bringToFront() override;
  // The calculation cycle; every step runs whether or not an earlier one failed.
  void calculate() override;
  void setFlow(const Value& flow) override { m_inputGroup.setFlow(flow); }

  // The view raises the page.
  std::function<void()> onBringToFront;
  // A coefficient refresh has ended; a calculation cycle has ended.
  std::function<void()> onCoefficientsRefreshed;
  std::function<void()> onCalculationEnded;

  HydraulicInputGroup& inputGroup() { return m_inputGroup; }
  HydraulicResultGroup& resultGroup() { return m_resultGroup; }

  DropDownList& categoryList() { return m_inputGroup.categoryList(); }
  DropDownList& materialList() { return m_inputGroup.materialList(); }
  NumberField& lossField() { return m_inputGroup.lossField(); }
  NumberField& pressureField() { return m_inputGroup.pressureField(); }
  NumberField& flowField() { return m_inputGroup.flowField(); }
  NumberField& densityField() { return m_inputGroup.densityField(); }
  NumberField& lengthField() { return m_inputGroup.lengthField(); }
  Label& lossLabel() { return m_inputGroup.lossLabel(); }
  TextField& aField() { return m_inputGroup.aField(); }

  NumberField& designDiameterField() { return m_resultGroup.designDiameterField(); }
  TextField& standardDiameterField() { return m_resultGroup.standardDiameterField(); }
  TextField& specificLossField() { return m_resultGroup.specificLossField(); }
  ColouredTextField& velocityField() { return m_resultGroup.velocityField(); }
  ColouredTextField& reynoldsField() { return m_resultGroup.reynoldsField(); }
  ColouredTextField& pressureDropField() { return m_resultGroup.pressureDropField(); }
  Label& specificLossCaption() { return m_resultGroup.specificLossCaption(); }
  Label& pressureDropCaption() { return m_resultGroup.pressureDropCaption(); }
  TickTimer& blinkTimer() { return m_resultGroup.blink().timer(); }

  const Text& velocityLimit() const { return m_resultGroup.chain().velocityLimit(); }
  std::string_view velocityFormula() const { return m_resultGroup.chain().velocityFormula(); }
  std::string_view frictionFormula() const { return m_resultGroup.chain().frictionFormula(); }
  std::string_view pressureDropFormula() const { return m_resultGroup.chain().pressureDropFormula(); }
  const Value& standardDiameterStore() const { return m_resultGroup.standardDiameterStore(); }
  // The unrounded results of the two first steps (the error value after a failure).
  Value specificLossResult() const { return m_specificLoss.readResult(); }
  Value designDiameterResult() const { return m_designDiameter.readResult(); }

  StandardDiameterSelector& steelSelector() { return m_steelSelector; }
  StandardDiameterSelector& polyethyleneSelector() { return m_polyethyleneSelector; }

private:
  // Flow, density, length, permissible loss and (at medium and high
  // pressure) the average pressure can be those of a real section.
  bool inputsArePossible();
  void selectStandardDiameter();
  void pressureModeChosen(PressureMode mode);

  CalculationContext m_context;
  MessageService* m_messages;
  HydraulicInputGroup m_inputGroup;
  HydraulicResultGroup m_resultGroup;
  Formula m_specificLoss;
  Formula m_designDiameter;
  StandardDiameterSelector m_steelSelector;
  StandardDiameterSelector m_polyethyleneSelector;
  // The same materials' pipes from the catalogue, by inner diameter.
  StandardDiameterSelector m_steelCatalogueSelector;
  StandardDiameterSelector m_polyethyleneCatalogueSelector;
};

}  // namespace gaspipe
