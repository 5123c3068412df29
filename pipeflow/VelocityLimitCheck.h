#pragma once

#include <utility>

#include "engine/Value.h"
#include "pipeflow/FlowFormulas.h"

namespace gaspipe {

// The velocity-limit check of both pages: whether a rounded velocity is above
// the limit of the network category.
class VelocityLimitCheck {
public:
  const Text& limit() const { return m_limit; }
  void setLimit(Text limit) { m_limit = std::move(limit); }

  // Strictly greater: a velocity equal to the limit is still allowed.
  bool exceeds(const Value& velocity) const;

private:
  Text m_limit{flow::kLowPressureVelocityLimit};
};

}  // namespace gaspipe
