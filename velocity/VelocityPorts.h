#pragma once

#include <functional>

#include "engine/Value.h"
#include "pipeflow/PressureMode.h"

namespace gaspipe {

// What the main window runs on the velocity page, and what the page tells it.
class VelocityPorts {
public:
  virtual ~VelocityPorts() = default;

  virtual void bringToFront() = 0;
  // Takes over the standard diameter and the flow the hydraulic page found.
  virtual void importFromHydraulic() = 0;
  // Starts a report run; a request while one runs is ignored.
  virtual void startReport() = 0;
  // The hydraulic page's category chose a pressure mode.
  virtual void applyMode(PressureMode mode) = 0;
  // The hydraulic page's average pressure.
  virtual void showPressure(const Value& pressure) = 0;
  // "Рассчитать" on the second tab.
  virtual void calculate() = 0;

  // "Вывод на печать" was pressed.
  std::function<void()> onPrintRequest;
  // The flow field changed.
  std::function<void(const Value& flow)> onFlowChanged;
};

}  // namespace gaspipe
