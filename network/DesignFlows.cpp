/*
 * Computes each section's transit flow, design flow and direction over the source tree. tree.order
 * is walked backwards, so a node's beyond total is complete before it is passed to its parent.
 */
#include "network/DesignFlows.h"

namespace gaspipe::network {

DesignFlows DesignFlows::of(const Network& network, const NetworkGraph& graph, const SourceTree& tree) {
  DesignFlows flows;
  const std::size_t sections = network.sections.size();
  flows.transit.assign(sections, 0.0);
  flows.design.assign(sections, 0.0);
  flows.forward.assign(sections, true);
  // Everything taken at a node and beyond it, from the ends back to the source.
  std::vector<double> beyond(network.nodes.size(), 0.0);
  for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it) {
    const int node = *it;
    beyond[node] += network.nodes[node].demand;
    const int section = tree.parentSection[node];
    // The root has no parent section.
    if (section < 0) continue;
    const double pathFlow = network.sections[section].pathFlow;
    flows.transit[section] = beyond[node];
    // For example, with alpha 0.5, pathFlow 10 and beyond 30, the design flow is 35.
    flows.design[section] = network.alpha * pathFlow + beyond[node];
    flows.forward[section] = graph.to(section) == node;
    // The parent end receives this node's total plus the flow taken along the section.
    beyond[graph.otherEnd(section, node)] += beyond[node] + pathFlow;
  }
  return flows;
}

}  // namespace gaspipe::network
