#pragma once

#include <functional>
#include <string_view>

#include "engine/SharedValues.h"
#include "report/ReportRun.h"
#include "pipeflow/FlowContext.h"
#include "pipeflow/FlowSettings.h"
#include "pipeflow/PressureMode.h"
#include "ui/ColouredTextField.h"
#include "ui/Label.h"
#include "ui/NumberField.h"
#include "ui/Page.h"
#include "ui/PlatformServices.h"
#include "ui/ProgressBar.h"
#include "velocity/VelocityCalculation.h"
#include "velocity/VelocityPorts.h"

namespace gaspipe {

// The page "Расчет скорости газа": checks a pipeline of a given inner
// diameter against the velocity limit of its network category and writes the
// calculation report.
// Its ports are VelocityInput and VelocityOutput.
class VelocityPage : public Page {
public:
  static constexpr int kProgressMaximum = 28;

  // flow: the friction method and trail the program's settings decide; without
  // it the program method, and nothing recorded.
  VelocityPage(SharedValues& globals, const PlatformServices& services, const FlowSettings* flow = nullptr);

  using Page::input;
  void input(int index, const Value& value) override;

  std::function<void()> onBringToFront;

  // The print button "Вывод на печать" was clicked.
  void print() { emitOutput(VelocityOutput::PrintRequest, Value()); }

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

  const Text& velocityLimit() const { return m_calculation.limit().limit(); }
  std::string_view velocityFormula() const { return m_calculation.velocityFormula(); }
  std::string_view frictionFormula() const { return m_calculation.frictionFormula(); }
  std::string_view pressureDropFormula() const { return m_calculation.pressureDropFormula(); }

private:
  void importFromHydraulicPage();
  void applyMode(PressureMode mode);
  void connectReportSources();

  PlatformServices m_services;
  const FlowSettings* m_flowSettings;

  SharedValue m_flow;
  SharedValue m_diameter;
  SharedValue m_pressure;
  SharedValue m_importedFlow;
  SharedValue m_importedDiameter;
  SharedValue m_designDiameter;

  Label m_pressureLabel;
  NumberField m_pressureField{"0.325"};
  Label m_diameterLabel;
  NumberField m_diameterField{"0"};
  Label m_flowLabel;
  NumberField m_flowField{"1144"};

  Label m_velocityLabel;
  ColouredTextField m_velocityField;
  Label m_reynoldsLabel;
  ColouredTextField m_reynoldsField;
  Label m_pressureDropCaption;
  ColouredTextField m_pressureDropField;
  Label m_specificLossLabel;
  ColouredTextField m_specificLossField;
  ProgressBar m_progressBar{kProgressMaximum};

  FlowContext m_flowContext;
  VelocityCalculation m_calculation;

  // Further readers of the shared values, for the report.
  SharedValue m_category;
  SharedValue m_material;
  SharedValue m_permissibleLoss;
  SharedValue m_pressureDropValue;
  SharedValue m_length;
  SharedValue m_shownVelocity;
  report::ReportRun m_report;
};

}  // namespace gaspipe
