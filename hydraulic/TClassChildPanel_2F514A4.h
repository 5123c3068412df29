#pragma once

#include <functional>
#include <string_view>

#include "engine/THIGlobalVar.h"
#include "engine/THIMathParse.h"
#include "hydraulic/TClassChildGroupBox_2F57310.h"
#include "hydraulic/TClassChildGroupBox_3F6FDB4.h"
#include "hydraulic/TClassMultiElement_2F94688.h"
#include "hydraulic/TClassMultiElement_2F9E648.h"
#include "ui/Page.h"
#include "ui/PlatformServices.h"

namespace gaspipe {

// The hydraulic page: from category, material and the input fields it
// computes the specific loss and the design diameter, brings the diameter to
// the standard series of the material and checks the standard diameter.
//
// Inputs: 0 bring to front, 1 and 3 calculate, 2 set the flow.
// Outputs: 1 Reynolds number, 2 low-pressure chosen, 3 medium/high chosen,
// 4 average pressure, 6 pressure-drop formula, 7 coefficients refreshed,
// 8 calculation ended, 9 pressure-drop caption.
class TClassChildPanel_2F514A4 : public Page {
public:
  enum Input { BringToFront = 0, CalculateForReport = 1, SetFlow = 2, Calculate = 3 };
  enum Output {
    ReynoldsNumber = 1,
    LowPressureChosen = 2,
    MediumHighChosen = 3,
    AveragePressure = 4,
    PressureDropFormula = 6,
    CoefficientsRefreshed = 7,
    CalculationEnded = 8,
    PressureDropCaption = 9,
  };

  TClassChildPanel_2F514A4(GlobalVarTable& globals, const PlatformServices& services);
  TClassChildPanel_2F514A4(const TClassChildPanel_2F514A4&) = delete;
  TClassChildPanel_2F514A4& operator=(const TClassChildPanel_2F514A4&) = delete;

  void input(int index, const TData& value) override;
  // The calculation cycle; every step runs whether or not an earlier one failed.
  void calculate();

  std::function<void()> onBringToFront;

  TClassChildGroupBox_3F6FDB4& inputGroup() { return m_inputGroup; }
  TClassChildGroupBox_2F57310& resultGroup() { return m_resultGroup; }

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

  const Text& velocityLimit() const { return m_resultGroup.velocityLimit(); }
  std::string_view velocityFormula() const { return m_resultGroup.velocityFormula(); }
  std::string_view frictionFormula() { return m_resultGroup.reynoldsUnit().frictionFormula(); }
  std::string_view pressureDropFormula() const { return m_resultGroup.pressureDropFormula(); }
  const TData& standardDiameterStore() const { return m_resultGroup.standardDiameterStore(); }
  // The unrounded results of the two first steps (the error value after a failure).
  TData specificLossResult() const { return m_specificLoss.readResult(); }
  TData designDiameterResult() const { return m_designDiameter.readResult(); }

  TClassMultiElement_2F94688& steelSelector() { return m_steelSelector; }
  TClassMultiElement_2F9E648& polyethyleneSelector() { return m_polyethyleneSelector; }

private:
  void selectStandardDiameter();
  void pressureModeChosen(PressureMode mode);

  MessageService* m_messages;
  TClassChildGroupBox_3F6FDB4 m_inputGroup;
  TClassChildGroupBox_2F57310 m_resultGroup;
  THIMathParse m_specificLoss;
  THIMathParse m_designDiameter;
  TClassMultiElement_2F94688 m_steelSelector;
  TClassMultiElement_2F9E648 m_polyethyleneSelector;
};

}  // namespace gaspipe
