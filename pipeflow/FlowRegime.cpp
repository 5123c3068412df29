#include "pipeflow/FlowRegime.h"

#include "pipeflow/FlowFormulas.h"

namespace gaspipe {

FlowRegime regimeOf(const Value& roundedReynolds) {
  const bool turbulent =
      compareData(roundedReynolds, Value::text(Text(flow::kRegimeThreshold)), Relation::Greater);
  if (turbulent) return {true, flow::kTurbulentFriction, kRed};
  return {false, flow::kBlasiusFriction, kBlack};
}

}  // namespace gaspipe
