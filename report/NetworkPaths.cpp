#include "report/NetworkPaths.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <variant>

#include "network/NetworkGraph.h"

namespace gaspipe::report {
namespace {

// The node a path of sections ends at, walked from start.
NetworkPath walk(const network::NetworkGraph& graph, int start, const std::vector<int>& sections) {
  NetworkPath path{{start}, sections, {}};
  for (int section : sections) {
    path.forward.push_back(graph.from(section) == path.nodes.back());
    path.nodes.push_back(graph.otherEnd(section, path.nodes.back()));
  }
  return path;
}

// Sized paths: the main direction from the source, each branch from the
// end of its first section that an earlier path reached.
NetworkPaths sizedPaths(const network::NetworkGraph& graph, const network::NetworkResult& result) {
  NetworkPaths out;
  std::vector<bool> reached(static_cast<std::size_t>(graph.nodeCount()), false);
  std::vector<bool> covered(static_cast<std::size_t>(graph.sectionCount()), false);
  reached[graph.source()] = true;
  auto add = [&](int start, const std::vector<int>& sections) {
    NetworkPath path = walk(graph, start, sections);
    for (int node : path.nodes) reached[node] = true;
    for (int section : sections) covered[section] = true;
    out.paths.push_back(std::move(path));
  };
  if (!result.mainDirection.empty()) add(graph.source(), result.mainDirection);
  for (const auto& branch : result.branches) {
    if (branch.empty()) continue;
    add(reached[graph.from(branch[0])] ? graph.from(branch[0]) : graph.to(branch[0]), branch);
  }
  for (int s = 0; s < graph.sectionCount(); ++s) {
    if (!covered[s]) out.leftOver.push_back(s);
  }
  return out;
}

// Checked paths over the tree of the sections each node is fed by most.
NetworkPaths checkedPaths(const network::NetworkGraph& graph, const network::NetworkResult& result) {
  const int nodes = graph.nodeCount();
  std::vector<int> feed(static_cast<std::size_t>(nodes), -1);
  std::vector<double> inflow(static_cast<std::size_t>(nodes), 0.0);
  for (int s = 0; s < graph.sectionCount(); ++s) {
    const double flow = result.sections[s].flow;
    if (flow == 0.0 || !std::isfinite(flow)) continue;
    const int into = flow > 0.0 ? graph.to(s) : graph.from(s);
    if (into == graph.source()) continue;
    if (feed[into] < 0 || std::abs(flow) > inflow[into]) {
      feed[into] = s;
      inflow[into] = std::abs(flow);
    }
  }
  auto pressure = [&](int node) {
    const double p = result.nodes[node].pressure;
    return std::isfinite(p) ? p : -HUGE_VAL;
  };
  // Gas runs from the higher pressure to the lower, so a node comes after the
  // one that feeds it in the order of falling pressure.
  std::vector<int> order(static_cast<std::size_t>(nodes));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return pressure(a) > pressure(b); });
  std::vector<int> lowest(static_cast<std::size_t>(nodes));  // the node of the lowest pressure at or below each
  std::iota(lowest.begin(), lowest.end(), 0);
  std::vector<std::vector<int>> children(static_cast<std::size_t>(nodes));
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const int node = *it;
    if (feed[node] < 0) continue;
    const int parent = graph.otherEnd(feed[node], node);
    if (pressure(parent) < pressure(node)) continue;  // no pressure falls this way: not a feed
    children[parent].push_back(feed[node]);
    if (pressure(lowest[node]) < pressure(lowest[parent]) ||
        (pressure(lowest[node]) == pressure(lowest[parent]) && lowest[node] < lowest[parent])) {
      lowest[parent] = lowest[node];
    }
  }
  for (auto& list : children) std::sort(list.begin(), list.end());

  std::vector<bool> covered(static_cast<std::size_t>(graph.sectionCount()), false);
  // The section below a node on the way to its lowest pressure; -1 at an end.
  auto next = [&](int node) {
    int best = -1;
    for (int child : children[node]) {
      if (covered[child]) continue;
      const int end = lowest[graph.otherEnd(child, node)];
      if (end == lowest[node]) return child;
      if (best < 0 || pressure(end) < pressure(lowest[graph.otherEnd(best, node)])) best = child;
    }
    return best;
  };

  NetworkPaths out;
  std::deque<int> tees;
  auto follow = [&](int start, int first) {
    NetworkPath path{{start}, {}, {}};
    for (int section = first; section >= 0; section = next(path.nodes.back())) {
      covered[section] = true;
      path.sections.push_back(section);
      path.forward.push_back(graph.from(section) == path.nodes.back());
      path.nodes.push_back(graph.otherEnd(section, path.nodes.back()));
      tees.push_back(path.nodes.back());
    }
    out.paths.push_back(std::move(path));
  };
  const int source = graph.source();
  if (const int first = next(source); first >= 0) follow(source, first);
  tees.push_front(source);
  while (!tees.empty()) {
    const int tee = tees.front();
    tees.pop_front();
    for (int child : children[tee]) {
      if (!covered[child]) follow(tee, child);
    }
  }
  for (int s = 0; s < graph.sectionCount(); ++s) {
    if (!covered[s]) out.leftOver.push_back(s);
  }
  return out;
}

}  // namespace

NetworkPaths NetworkPaths::of(const network::Network& network, const network::NetworkResult& result) {
  auto built = network::NetworkGraph::build(network);
  const auto* graph = std::get_if<network::NetworkGraph>(&built);
  if (!graph || result.sections.size() != network.sections.size() || result.nodes.size() != network.nodes.size()) {
    return {};
  }
  return result.mode == network::NetworkMode::Size ? sizedPaths(*graph, result) : checkedPaths(*graph, result);
}

}  // namespace gaspipe::report
