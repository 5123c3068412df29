/*
 * Places each node of a network for the schematic: a node with both x and y keeps them, and any
 * other node gets its row from its depth in the source tree and its column from one of two passes.
 * layoutNetwork builds the SourceTree once, then calls tidyColumns when the tree has no closing
 * sections and layeredColumns otherwise. Both passes return one column per graph node index, and
 * layoutNetwork reads that column by the index into network.nodes.
 */
#include "network/NetworkLayout.h"

#include <algorithm>
#include <numeric>

namespace gaspipe::network {
namespace {

// Ends take the next column in depth-first order; a node sits midway between
// its first and last branch.
std::vector<double> tidyColumns(const NetworkGraph& graph, const SourceTree& tree) {
  std::vector<double> column(graph.nodeCount(), 0.0);
  std::vector<std::pair<int, std::size_t>> stack{{graph.source(), 0}};  // node, next section to look at
  std::vector<double> first(graph.nodeCount(), -1.0);
  double nextColumn = 0.0;
  while (!stack.empty()) {
    // These bindings refer into stack.back(). The inner loop breaks right after emplace_back,
    // which may reallocate, so they are never read again once a child is pushed.
    auto& [node, next] = stack.back();
    const auto sections = graph.sectionsAt(node);
    bool descended = false;
    while (next < sections.size()) {
      const int section = sections[next++];
      const int child = graph.otherEnd(section, node);
      // A section is a branch only if it is the child's own parent section; this skips the section
      // leading back to the node's parent.
      if (tree.parentSection[child] != section) continue;
      stack.emplace_back(child, 0);
      descended = true;
      break;
    }
    if (descended) continue;
    const int done = node;
    stack.pop_back();
    // A node that never got a first branch is an end, and it takes the next free column in the
    // order the search finishes ends. Example: a source with ends A and B gives A 0, B 1 and the
    // source (0 + 1) / 2 = 0.5.
    if (first[done] < 0.0) {
      column[done] = nextColumn;
      nextColumn += 1.0;
    } else {
      column[done] = (first[done] + column[done]) / 2.0;  // column holds the last branch's column here
    }
    if (!stack.empty()) {
      const int parent = stack.back().first;
      // The first finished child fixes first[parent]. Each child then overwrites column[parent],
      // so after the last child it holds that child's column.
      if (first[parent] < 0.0) first[parent] = column[done];
      column[parent] = column[done];
    }
  }
  return column;
}

// Rows by distance from the source, each sorted by the mean column of its
// neighbours in the row above (ties kept in file order), then centred.
std::vector<double> layeredColumns(const NetworkGraph& graph, const SourceTree& tree) {
  std::vector<double> column(graph.nodeCount(), 0.0);
  std::vector<std::vector<int>> rows;
  for (int node : tree.order) {
    const auto depth = static_cast<std::size_t>(tree.depth[node]);
    if (rows.size() <= depth) rows.resize(depth + 1);
    rows[depth].push_back(node);
  }
  // Rows are placed top-down, so the row above is final when a row's keys are read. The source's
  // row has no such neighbours, so its keys are all 0.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<int>& row = rows[r];
    std::vector<double> key(row.size(), 0.0);
    for (std::size_t i = 0; i < row.size(); ++i) {
      double sum = 0.0;
      int count = 0;
      for (int section : graph.sectionsAt(row[i])) {
        const int other = graph.otherEnd(section, row[i]);
        if (tree.depth[other] + 1 == tree.depth[row[i]]) {
          sum += column[other];
          ++count;
        }
      }
      key[i] = count > 0 ? sum / count : 0.0;
    }
    std::vector<std::size_t> order(row.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&key](std::size_t a, std::size_t b) { return key[a] < key[b]; });
    // Centring example: a row of three gets columns -1, 0 and 1, and a row of two gets -0.5 and
    // 0.5.
    const double middle = (static_cast<double>(row.size()) - 1.0) / 2.0;
    for (std::size_t place = 0; place < order.size(); ++place) {
      column[row[order[place]]] = static_cast<double>(place) - middle;
    }
  }
  return column;
}

}  // namespace

std::vector<NodePosition> layoutNetwork(const Network& network, const NetworkGraph& graph) {
  const SourceTree tree = SourceTree::of(graph);
  const std::vector<double> column = tree.closing.empty() ? tidyColumns(graph, tree) : layeredColumns(graph, tree);
  std::vector<NodePosition> positions(network.nodes.size());
  for (std::size_t n = 0; n < positions.size(); ++n) {
    const NetworkNode& node = network.nodes[n];
    // Only both coordinates together are kept; a node with just x or just y is placed like one
    // with neither. Example: depth 2 and column 0.5 give (50, 200).
    if (node.x && node.y) {
      positions[n] = {*node.x, *node.y};
    } else {
      positions[n] = {column[n] * kLayoutSpacing, tree.depth[n] * kLayoutSpacing};
    }
  }
  return positions;
}

}  // namespace gaspipe::network
