#pragma once

#include <optional>

#include "engine/Value.h"

namespace gaspipe {

// The inputs of one section as a calculation reads them (a value that is not
// a number reads as 0). A quantity a page does not use is left out.
struct SectionInputs {
  Value flow;             // nm3/h
  Value density;          // kg/m3
  Value length;           // m
  Value permissibleLoss;  // daPa or MPa
  std::optional<Value> diameter;  // mm, where the page is given one
  std::optional<Value> pressure;  // MPa, at medium and high pressure only
};

// Whether such a section can exist: flow, density, length, diameter and the
// absolute pressure above zero, the permissible loss not below it. A section
// that cannot exist gets no results, only the data-error box.
bool possibleInputs(const SectionInputs& inputs);

}  // namespace gaspipe
