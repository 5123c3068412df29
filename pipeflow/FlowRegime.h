#pragma once

#include <string_view>

#include "engine/Value.h"

namespace gaspipe {

// The flow regime read off a rounded Reynolds number: above the threshold the
// turbulent friction formula, otherwise the Blasius formula.
struct FlowRegime {
  bool turbulent;
  std::string_view frictionFormula;
};

FlowRegime regimeOf(const Value& roundedReynolds);

}  // namespace gaspipe
