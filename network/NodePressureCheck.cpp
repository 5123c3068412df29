#include "network/NodePressureCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gaspipe::network {

void markNodes(const Network& network, NetworkResult& result) {
  const double lowest = network.lowestPressure();
  // Shares of the loss summed section by section may miss the floor by a rounding.
  const double tolerance = 1e-9 * std::fabs(network.allowedLoss());
  const char* unit = network.pressureMode() == PressureMode::Low ? "Pa" : "MPa";
  for (std::size_t n = 0; n < result.nodes.size(); ++n) {
    NodeResult& node = result.nodes[n];
    // Below the atmosphere is never a pressure to deliver, whatever the settings say.
    node.ok = std::isfinite(node.pressure) && node.pressure >= lowest - tolerance && node.pressure >= 0.0;
    if (node.ok) continue;
    char text[128];
    if (!std::isfinite(node.pressure)) {
      std::snprintf(text, sizeof text, ": the pressure gives out before it");
    } else {
      std::snprintf(text, sizeof text, ": pressure %.6g %s, below the lowest allowed %.6g %s", node.pressure, unit,
                    std::max(lowest, 0.0), unit);
    }
    result.messages.push_back("node '" + network.nodes[n].id + "'" + text);
  }
}

}  // namespace gaspipe::network
