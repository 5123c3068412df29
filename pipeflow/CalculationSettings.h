#pragma once

#include "pipeflow/FrictionRule.h"

namespace gaspipe {

class CalculationTrail;

// What the settings decide for the calculations of both pages: the friction
// method, whether the steps are recorded and where pipes are picked from. The program owns it; the pages
// read it at every calculation, so a change takes effect at the next one.
struct CalculationSettings {
  FrictionMethod method = FrictionMethod::Program;
  // Set while the trail is switched on.
  CalculationTrail* trail = nullptr;
  // Pipes are picked from the catalogue by their inner diameter instead of
  // the material's standard series.
  bool catalogueSizes = false;
};

}  // namespace gaspipe
