#pragma once

#include <vector>

#include "network/NetworkGraph.h"
#include "network/NetworkModel.h"

namespace gaspipe::network {

// The flows of a tree as the gas runs from the source: each section's transit
// flow (every demand and path flow beyond it) and its design flow,
// alpha * path flow + transit flow. Sections outside the tree get neither.
struct DesignFlows {
  std::vector<double> transit;
  std::vector<double> design;
  std::vector<bool> forward;  // the gas runs from "from" to "to"

  static DesignFlows of(const Network& network, const NetworkGraph& graph, const SourceTree& tree);
};

}  // namespace gaspipe::network
