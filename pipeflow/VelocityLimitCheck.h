#pragma once

#include <utility>

#include "engine/Value.h"
#include "pipeflow/FlowFormulas.h"
#include "ui/Colours.h"

namespace gaspipe {

// The velocity-limit check of both pages: a rounded velocity above the limit
// of the network category is shown in red, any other in black.
class VelocityLimitCheck {
public:
  const Text& limit() const { return m_limit; }
  void setLimit(Text limit) { m_limit = std::move(limit); }

  // Strictly greater is red: a velocity equal to the limit is still allowed.
  ColourValue colourFor(const Value& velocity) const;

private:
  Text m_limit{flow::kLowPressureVelocityLimit};
};

}  // namespace gaspipe
