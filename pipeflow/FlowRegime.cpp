/*
 * Chooses the friction formula from a rounded Reynolds number. Only a number strictly greater than
 * 100000 gets the turbulent formula, so exactly 100000 gets Blasius.
 */
#include "pipeflow/FlowRegime.h"

#include "pipeflow/FlowFormulas.h"

namespace gaspipe {

FlowRegime regimeOf(const Value& roundedReynolds) {
  const bool turbulent =
      compareData(roundedReynolds, Value::text(Text(flow::kRegimeThreshold)), Relation::Greater);
  return {turbulent, turbulent ? flow::kTurbulentFriction : flow::kBlasiusFriction};
}

}  // namespace gaspipe
