#pragma once

#include <string_view>

#include "engine/Formula.h"

namespace gaspipe {

// Puts an element's formula back to the text it was built with. An element
// that still has that text keeps it: setting the same text again changes no
// result, and is most of what putting a page back would cost.
inline void restoreStartFormula(Formula& element, std::string_view start) {
  if (element.formula() != start) element.setFormula(Value::text(Text(start)));
}

}  // namespace gaspipe
