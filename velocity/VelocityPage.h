#pragma once

#include <functional>
#include <string_view>

#include "report/ReportRun.h"
#include "pipeflow/CalculationContext.h"
#include "pipeflow/CalculationSettings.h"
#include "pipeflow/PressureMode.h"
#include "pipeflow/SectionState.h"
#include "ui/ColouredTextField.h"
#include "ui/Label.h"
#include "ui/NumberField.h"
#include "ui/PlatformServices.h"
#include "ui/ProgressBar.h"
#include "velocity/VelocityCalculation.h"
#include "velocity/VelocityPorts.h"

namespace gaspipe {

// The page "Расчет скорости газа": checks a pipeline of a given inner
// diameter against the velocity limit of its network category and writes the
// calculation report.
class VelocityPage : public VelocityPorts {
public:
  static constexpr int kProgressMaximum = 28;

  // settings: the friction method and trail the program's settings decide; without
  // it the program method, and nothing recorded.
  VelocityPage(SectionState& state, const PlatformServices& services, const CalculationSettings* settings = nullptr);

  void bringToFront() override;
  void importFromHydraulic() override;
  void startReport() override { m_report.start(); }
  void applyMode(PressureMode mode) override;
  void showPressure(const Value& pressure) override { m_pressureField.setText(pressure.toText()); }
  void calculate() override { m_calculation.calculate(); }

  // The view raises the page.
  std::function<void()> onBringToFront;

  // The print button "Вывод на печать" was clicked.
  void print() {
    if (onPrintRequest) onPrintRequest();
  }

  NumberField& pressureField() { return m_pressureField; }
  NumberField& diameterField() { return m_diameterField; }
  NumberField& flowField() { return m_flowField; }
  ColouredTextField& velocityField() { return m_velocityField; }
  ColouredTextField& reynoldsField() { return m_reynoldsField; }
  ColouredTextField& pressureDropField() { return m_pressureDropField; }
  ColouredTextField& specificLossField() { return m_specificLossField; }

  Label& pressureLabel() { return m_pressureLabel; }
  Label& diameterLabel() { return m_diameterLabel; }
  Label& flowLabel() { return m_flowLabel; }
  Label& velocityLabel() { return m_velocityLabel; }
  Label& reynoldsLabel() { return m_reynoldsLabel; }
  Label& pressureDropCaption() { return m_pressureDropCaption; }
  Label& specificLossLabel() { return m_specificLossLabel; }

  ProgressBar& progressBar() { return m_progressBar; }
  report::ReportRun& reportRun() { return m_report; }
  // The help box text, Windows-1251 with CR LF line breaks.
  Text helpText() const;

  const Text& velocityLimit() const { return m_calculation.velocityLimit(); }
  std::string_view velocityFormula() const { return m_calculation.velocityFormula(); }
  std::string_view frictionFormula() const { return m_calculation.frictionFormula(); }
  std::string_view pressureDropFormula() const { return m_calculation.pressureDropFormula(); }

private:
  void connectReportSources();

  PlatformServices m_services;
  const CalculationSettings* m_settings;
  SectionState& m_state;

  Label m_pressureLabel;
  NumberField m_pressureField{section::kPressure};
  Label m_diameterLabel;
  NumberField m_diameterField{section::kDiameter};
  Label m_flowLabel;
  NumberField m_flowField{section::kFlow};

  Label m_velocityLabel;
  ColouredTextField m_velocityField;
  Label m_reynoldsLabel;
  ColouredTextField m_reynoldsField;
  Label m_pressureDropCaption;
  ColouredTextField m_pressureDropField;
  Label m_specificLossLabel;
  ColouredTextField m_specificLossField;
  ProgressBar m_progressBar{kProgressMaximum};

  CalculationContext m_context;
  VelocityCalculation m_calculation;
  report::ReportRun m_report;
};

}  // namespace gaspipe
