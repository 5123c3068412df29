#pragma once

#include <string_view>

#include "engine/Value.h"
#include "ui/Colours.h"

namespace gaspipe {

// The flow regime read off a rounded Reynolds number: above the threshold the
// turbulent friction formula and a red Reynolds field, otherwise the Blasius
// formula and black.
struct FlowRegime {
  bool turbulent;
  std::string_view frictionFormula;
  ColourValue colour;
};

FlowRegime regimeOf(const Value& roundedReynolds);

}  // namespace gaspipe
