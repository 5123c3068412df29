/*
 * Runs one network, returning the first error found, in this order: no sections, then the
 * category's pressures, then the connections; only a network that passes all three is sized or
 * checked, on the graph built here.
 */
#include "network/NetworkRun.h"

#include "network/NetworkCheck.h"
#include "network/NetworkGraph.h"
#include "network/NetworkSizing.h"
#include "network/ValueRanges.h"

namespace gaspipe::network {

std::variant<NetworkResult, NetworkError> runNetwork(const Network& network, NetworkMode mode,
                                                     const flow::PipeCatalogue& catalogue, bool trail) {
  if (network.sections.empty()) return NetworkError{MessageKind::NothingToCalculate, MessagePlace::at("/sections")};
  if (auto error = checkPressures(network)) return std::move(*error);
  auto built = NetworkGraph::build(network);
  if (auto* error = std::get_if<NetworkError>(&built)) return std::move(*error);
  const NetworkGraph& graph = std::get<NetworkGraph>(built);
  // Sizing refuses any network whose source tree has a closing section, naming the sections of
  // that loop.
  return mode == NetworkMode::Size ? sizeNetwork(network, graph, catalogue, trail)
                                   : checkNetwork(network, graph, catalogue, trail);
}

}  // namespace gaspipe::network
