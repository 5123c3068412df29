#include "pipeflow/PressureMode.h"

#include "pipeflow/FlowFormulas.h"

namespace gaspipe {

PressureModeFormulas formulasOf(PressureMode mode) {
  if (mode == PressureMode::Low)
    return {flow::kLowPressureVelocity, flow::kLowPressureVelocityLimit, flow::kLowPressureDrop};
  return {flow::kMediumHighVelocity, flow::kMediumHighVelocityLimit, flow::kMediumHighPressureDrop};
}

}  // namespace gaspipe
