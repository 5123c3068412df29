#include "pipeflow/PressureMode.h"

#include "pipeflow/FlowFormulas.h"

namespace gaspipe {

PressureModeFormulas formulasOf(PressureMode mode) {
  if (mode == PressureMode::Low)
    return {flow::kLowPressureVelocity, flow::kLowPressureVelocityLimit, flow::kLowPressureDrop,
            flow::kLowPressureSpecificLoss, "Удельные потери (Па/м)"};
  return {flow::kMediumHighVelocity, flow::kMediumHighVelocityLimit, flow::kMediumHighPressureDrop,
          flow::kMediumHighSpecificLoss, "Удельные потери (МПа/м)"};
}

}  // namespace gaspipe
