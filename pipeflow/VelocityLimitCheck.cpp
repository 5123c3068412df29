#include "pipeflow/VelocityLimitCheck.h"

namespace gaspipe {

ColourValue VelocityLimitCheck::colourFor(const Value& velocity) const {
  return compareData(velocity, Value::text(m_limit), Relation::Greater) ? kRed : kBlack;
}

}  // namespace gaspipe
