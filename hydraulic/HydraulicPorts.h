#pragma once

namespace gaspipe {

// The operations the main window runs on the hydraulic page.
enum class HydraulicInput {
  BringToFront = 0,
  CalculateForReport = 1,  // the velocity page asked for a report
  SetFlow = 2,             // the velocity page's flow field changed
  Calculate = 3,           // "Рассчитать" on the first tab
};

// The notifications the hydraulic page raises for the main window to route.
enum class HydraulicOutput {
  ReynoldsNumber = 1,
  LowPressureChosen = 2,
  MediumHighChosen = 3,
  AveragePressure = 4,
  Reserved = 5,  // never raised; routed all the same
  PressureDropFormula = 6,
  CoefficientsRefreshed = 7,
  CalculationEnded = 8,
  PressureDropCaption = 9,
};

}  // namespace gaspipe
