#pragma once

#include "pipeflow/FrictionRule.h"

namespace gaspipe {

class CalculationTrail;

// What the settings decide for the calculations of both pages: the friction
// method and whether the steps are recorded. The program owns it; the pages
// read it at every calculation, so a change takes effect at the next one.
struct FlowSettings {
  FrictionMethod method = FrictionMethod::Program;
  // Set while the trail is switched on.
  CalculationTrail* trail = nullptr;
};

}  // namespace gaspipe
