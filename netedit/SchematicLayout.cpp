/*
 * Places nodes for the schematic: the given coordinates when every node has them, otherwise a tree
 * layout over the source's breadth-first tree. The children lists are built in compressed form
 * from tree.order. An explicit-stack depth-first walk then gives each leaf the next column and
 * centres each parent over its first and last child.
 */
#include "netedit/SchematicLayout.h"

namespace gaspipe::netedit {
namespace {

bool allPlaced(const network::Network& network) {
  for (const auto& node : network.nodes) {
    if (!node.x || !node.y) return false;
  }
  return !network.nodes.empty();
}

}  // namespace

std::vector<Point> schematicPositions(const network::Network& network, const network::NetworkGraph& graph) {
  const int count = graph.nodeCount();
  std::vector<Point> points(count, Point{0.0, 0.0});
  if (allPlaced(network)) {
    // Graph node n is taken to be network.nodes[n].
    for (int n = 0; n < count; ++n) points[n] = Point{*network.nodes[n].x, *network.nodes[n].y};
    return points;
  }
  const network::SourceTree tree = network::SourceTree::of(graph);
  // Children in the order the breadth-first walk met them.
  std::vector<int> childStart(count + 1, 0);
  for (int node : tree.order) {
    const int parentSection = tree.parentSection[node];
    // Each child is counted into the slot after its parent, so the prefix sum below makes
    // childStart[p] to childStart[p+1] the range of p's children. For example, node 0 with two
    // children and node 1 with one give slots 0,2,1,0, which sum to 0,2,3,3.
    if (parentSection >= 0) ++childStart[graph.otherEnd(parentSection, node) + 1];
  }
  for (int n = 0; n < count; ++n) childStart[n + 1] += childStart[n];
  std::vector<int> children(childStart.back());
  // Each node's write position starts at the start of its range and moves on as its children are
  // placed.
  std::vector<int> fill(childStart.begin(), childStart.end() - 1);
  for (int node : tree.order) {
    const int parentSection = tree.parentSection[node];
    if (parentSection >= 0) children[fill[graph.otherEnd(parentSection, node)]++] = node;
  }
  // Depth first without recursion: leaves take the next column on the way
  // down, parents are centred on the way back up.
  double nextColumn = 0.0;
  struct Visit {
    int node;
    int next;  // the next child to visit
  };
  // The walk starts at the source and follows only children, so a node with no parent section in
  // the tree stays at (0,0).
  std::vector<Visit> stack{{graph.source(), childStart[graph.source()]}};
  while (!stack.empty()) {
    // This reference may dangle after push_back, so it is not touched after the push; the loop
    // continues at once.
    Visit& visit = stack.back();
    const int node = visit.node;
    if (visit.next < childStart[node + 1]) {
      const int child = children[visit.next++];
      stack.push_back({child, childStart[child]});
      continue;
    }
    // Y goes down one step per layer, which puts the source, at depth 0, on top of a y-upwards
    // picture; depth 2 gives y = -200.
    const double y = -kLayoutStep * tree.depth[node];
    if (childStart[node] == childStart[node + 1]) {
      points[node] = Point{nextColumn, y};
      nextColumn += kLayoutStep;
    } else {
      // All children are placed before their parent is popped. The parent's x is the midpoint of
      // its first and last child: children at 0 and 200 put it at 100.
      const double first = points[children[childStart[node]]].x;
      const double last = points[children[childStart[node + 1] - 1]].x;
      points[node] = Point{(first + last) / 2.0, y};
    }
    stack.pop_back();
  }
  return points;
}

}  // namespace gaspipe::netedit
