#pragma once

#include <vector>

#include "network/NetworkModel.h"
#include "network/NetworkResult.h"

namespace gaspipe::report {

// A way the gas takes from the source or from a tee: its nodes, the start
// first, the sections between them, and whether each runs from its "from"
// end to its "to" end along the way.
struct NetworkPath {
  std::vector<int> nodes;
  std::vector<int> sections;
  std::vector<bool> forward;
};

// The main direction and the branches, as the report tables them. After
// sizing: the main direction and the branches the sizing took. After a check:
// the way to the node of the lowest pressure, then from each tee reached the
// way to the lowest pressure below it, along the sections each node is fed
// by most (the section of the largest flow in); the sections left over close
// the loops. The network must be one the run accepted.
struct NetworkPaths {
  std::vector<NetworkPath> paths;  // the main direction first, where there is one
  std::vector<int> leftOver;       // sections on no path

  static NetworkPaths of(const network::Network& network, const network::NetworkResult& result);
};

}  // namespace gaspipe::report
