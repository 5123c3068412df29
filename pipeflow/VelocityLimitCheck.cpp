/*
 * Compares a velocity with the limit text read as a Value, using strictly greater.
 */
#include "pipeflow/VelocityLimitCheck.h"

namespace gaspipe {

bool VelocityLimitCheck::exceeds(const Value& velocity) const {
  return compareData(velocity, Value::text(m_limit), Relation::Greater);
}

}  // namespace gaspipe
