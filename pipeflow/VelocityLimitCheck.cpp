#include "pipeflow/VelocityLimitCheck.h"

namespace gaspipe {

ColourValue VelocityLimitCheck::colourFor(const TData& velocity) const {
  return compareData(velocity, TData::text(m_limit), Relation::Greater) ? kRed : kBlack;
}

}  // namespace gaspipe
