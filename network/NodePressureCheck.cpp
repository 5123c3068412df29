#include "network/NodePressureCheck.h"

#include <algorithm>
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
    // Below the atmosphere is never a pressure to deliver, whatever the settings say.
    node.ok = std::isfinite(node.pressure) && node.pressure >= lowest - tolerance && node.pressure >= 0.0;
    if (node.ok) continue;
    if (!std::isfinite(node.pressure)) {
      result.messages.push_back(NetworkMessage{MessageKind::PressureGivesOut}.withId(network.nodes[n].id));
    } else {
      result.messages.push_back(NetworkMessage{MessageKind::NodeBelowLowest}
                                    .withId(network.nodes[n].id)
                                    .withNumber(node.pressure, unit)
                                    .withNumber(std::max(lowest, 0.0), unit));
    }
  }
}

}  // namespace gaspipe::network
