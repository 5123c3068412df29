/*
 * Maps a pressure mode to the velocity, limit, drop and specific-loss formula texts and the UTF-8
 * field captions used on both pages.
 */
#include "pipeflow/PressureMode.h"

#include "pipeflow/FlowFormulas.h"

namespace gaspipe {

PressureModeFormulas formulasOf(PressureMode mode) {
  // The low mode uses Pa captions; every other mode uses the MPa ones.
  if (mode == PressureMode::Low)
    return {flow::kLowPressureVelocity, flow::kLowPressureVelocityLimit, flow::kLowPressureDrop,
            flow::kLowPressureSpecificLoss, "Удельные потери (Па/м)",
            "Падение давления на расч. длине газ-да (Па)"};
  return {flow::kMediumHighVelocity, flow::kMediumHighVelocityLimit, flow::kMediumHighPressureDrop,
          flow::kMediumHighSpecificLoss, "Удельные потери (МПа/м)",
          "Падение давления на расч. длине газ-да (МПа2)"};
}

}  // namespace gaspipe
