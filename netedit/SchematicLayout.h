#pragma once

#include <vector>

#include "network/NetworkGraph.h"
#include "network/NetworkModel.h"

namespace gaspipe::netedit {

struct Point {
  double x;
  double y;
};

// Where the schematic draws each node, y growing upwards. Nodes keep their
// x/y when every node has them; otherwise the whole network is laid out as a
// tidy tree of the source's breadth-first tree: a layer per section count from
// the source, the source on top, each leaf in a column of its own in
// depth-first order and each parent centred over its children. Sections that
// close loops join nodes of that picture, so a looped network comes out
// layered. The same network always gives the same picture.
std::vector<Point> schematicPositions(const network::Network& network, const network::NetworkGraph& graph);

// Columns and layers of the laid-out picture are this far apart.
inline constexpr double kLayoutStep = 100.0;

}  // namespace gaspipe::netedit
