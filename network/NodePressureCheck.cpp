#include "network/NodePressureCheck.h"

#include <cmath>
#include <cstdio>

namespace gaspipe::network {

void markNodes(const Network& network, NetworkResult& result) {
  const double lowest = network.lowestPressure();
  // Shares of the loss summed section by section may miss the floor by a rounding.
  const double tolerance = 1e-9 * std::fabs(network.allowedLoss());
  const Unit unit = network.pressureMode() == PressureMode::Low ? Unit::Pa : Unit::MPa;
  for (std::size_t n = 0; n < result.nodes.size(); ++n) {
    NodeResult& node = result.nodes[n];
    node.ok = !std::isnan(node.pressure) && node.pressure >= lowest - tolerance;
    if (node.ok) continue;
    if (std::isnan(node.pressure)) {
      result.messages.push_back(NetworkMessage{MessageKind::PressureGivesOut}.withId(network.nodes[n].id));
    } else {
      result.messages.push_back(NetworkMessage{MessageKind::NodeBelowLowest}
                                    .withId(network.nodes[n].id)
                                    .withNumber(node.pressure, unit)
                                    .withNumber(lowest, unit));
    }
  }
}

}  // namespace gaspipe::network
