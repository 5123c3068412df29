#pragma once

#include <functional>

#include "engine/MessageService.h"
#include "engine/Formula.h"
#include "hydraulic/CoefficientTable.h"
#include "pipeflow/PressureMode.h"
#include "pipeflow/SectionState.h"
#include "ui/DropDownList.h"
#include "ui/Label.h"
#include "ui/NumberField.h"
#include "ui/TextField.h"

namespace gaspipe {

// The input group "Исходные данные": network category, pipe material, the
// five number fields, and the coefficient tables that the category and the
// material select for the diameter formula. It writes the section's inputs
// into the section state.
class HydraulicInputGroup {
public:
  static constexpr int kMediumHighCategory = 3;

  HydraulicInputGroup(SectionState& state, MessageService* messages);
  HydraulicInputGroup(const HydraulicInputGroup&) = delete;
  HydraulicInputGroup& operator=(const HydraulicInputGroup&) = delete;

  // Brings A and the selected table entries up to date with the current
  // category, material and average pressure.
  void refreshCoefficients();
  // The flow sent by the velocity page.
  void setFlow(const Value& flow);

  DropDownList& categoryList() { return m_categoryList; }
  DropDownList& materialList() { return m_materialList; }
  NumberField& lossField() { return m_lossField; }
  NumberField& pressureField() { return m_pressureField; }
  NumberField& flowField() { return m_flowField; }
  NumberField& densityField() { return m_densityField; }
  NumberField& lengthField() { return m_lengthField; }
  TextField& aField() { return m_aField; }

  Label& categoryLabel() { return m_categoryLabel; }
  Label& lossLabel() { return m_lossLabel; }
  Label& pressureLabel() { return m_pressureLabel; }
  Label& pressureUnitLabel() { return m_pressureUnitLabel; }
  Label& flowLabel() { return m_flowLabel; }
  Label& materialLabel() { return m_materialLabel; }
  Label& densityLabel() { return m_densityLabel; }
  Label& lengthLabel() { return m_lengthLabel; }

  const CoefficientTable& bTable() const { return m_bTable; }
  const CoefficientTable& mTable() const { return m_mTable; }
  const CoefficientTable& m1Table() const { return m_m1Table; }
  const CoefficientTable& lossTable() const { return m_lossTable; }
  // The formula of A at medium and high pressure, run at every refresh.
  Formula& coefficientAFormula() { return m_aFormula; }

  // A coefficient refresh has ended.
  std::function<void()> onCoefficientsRefreshed;
  // A category has been chosen: the result group switches its velocity and
  // losses settings to the category's pressure mode.
  std::function<void(PressureMode mode)> onPressureModeChosen;
  // The average-pressure field changed to a number.
  std::function<void(double pressure)> onPressureChanged;

private:
  void categoryChosen(int index);
  void materialChosen(int index);
  void selectMaterialCoefficients(int index);

  SectionState& m_state;
  MessageService* m_messages;

  Label m_categoryLabel;
  Label m_lossLabel;
  Label m_pressureLabel;
  Label m_pressureUnitLabel;
  Label m_flowLabel;
  Label m_materialLabel;
  Label m_densityLabel;
  Label m_lengthLabel;

  DropDownList m_categoryList;
  DropDownList m_materialList;
  NumberField m_lossField{section::kPermissibleLoss};
  NumberField m_pressureField{section::kPressure};
  NumberField m_flowField{section::kFlow};
  NumberField m_densityField{section::kDensity};
  NumberField m_lengthField{section::kLength};

  TextField m_aField;
  // Per material: B, m and m1 of the diameter formula; per category: the
  // permissible loss.
  CoefficientTable m_bTable;
  CoefficientTable m_mTable;
  CoefficientTable m_m1Table;
  CoefficientTable m_lossTable;
  Formula m_aFormula;
};

}  // namespace gaspipe
