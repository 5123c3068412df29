#pragma once

namespace gaspipe {

// The operations the main window runs on the velocity page.
enum class VelocityInput {
  BringToFront = 0,
  ImportFromHydraulic = 1,  // the standard diameter and flow just found
  StartReport = 2,
  ReynoldsNumber = 3,  // the hydraulic page's Reynolds number; nothing happens
  LowPressureMode = 4,
  MediumHighMode = 5,
  Pressure = 6,  // the hydraulic page's average pressure
  Reserved = 7,  // nothing happens
  PressureDropFormula = 8,
  Calculate = 9,  // "Рассчитать" on the second tab
  PressureDropCaption = 10,
};

// The notifications the velocity page raises for the main window to route.
enum class VelocityOutput {
  PrintRequest = 0,  // "Вывод на печать" was pressed
  FlowChanged = 1,
};

}  // namespace gaspipe
