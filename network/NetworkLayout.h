#pragma once

#include <vector>

#include "network/NetworkGraph.h"
#include "network/NetworkModel.h"

namespace gaspipe::network {

struct NodePosition {
  double x;
  double y;  // grows away from the source
};

// The distance between neighbouring nodes of a computed layout, in the
// schematic's units (those of the nodes' x and y).
inline constexpr double kLayoutSpacing = 100.0;

// Where the schematic draws each node. A node with both x and y keeps them;
// the others are placed from the source down, one row per section away from
// it: a tree as a tidy tree (each end in a column of its own, each node
// centred over its branches), a network with loops by rows whose order
// follows the mean place of each node's neighbours in the row above. The
// same network always gets the same picture.
std::vector<NodePosition> layoutNetwork(const Network& network, const NetworkGraph& graph);

}  // namespace gaspipe::network
