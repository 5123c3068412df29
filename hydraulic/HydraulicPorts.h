#pragma once

#include <functional>

#include "engine/Value.h"
#include "pipeflow/PressureMode.h"

namespace gaspipe {

// What the main window runs on the hydraulic page, and what the page tells it.
class HydraulicPorts {
public:
  virtual ~HydraulicPorts() = default;

  virtual void bringToFront() = 0;
  // "Рассчитать" on the first tab, and the recalculation before a report.
  virtual void calculate() = 0;
  // The velocity page's flow field changed.
  virtual void setFlow(const Value& flow) = 0;

  // A category was chosen: the velocity page follows its pressure mode.
  std::function<void(PressureMode mode)> onPressureModeChosen;
  // The average-pressure field changed to a number.
  std::function<void(const Value& pressure)> onAveragePressure;
};

}  // namespace gaspipe
