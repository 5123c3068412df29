#include "network/NetworkGraph.h"

#include <string_view>
#include <unordered_map>

namespace gaspipe::network {
namespace {

// Names at most a few of many, so a message stays one readable line.
NetworkError listed(NetworkError message, const std::vector<std::string>& names) {
  constexpr std::size_t kShown = 10;
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i) message.ids.push_back(names[i]);
  if (names.size() > kShown) message.more = names.size() - kShown;
  return message;
}

}  // namespace

std::variant<NetworkGraph, NetworkError> NetworkGraph::build(const Network& network) {
  std::unordered_map<std::string_view, int> nodeIndex;
  nodeIndex.reserve(network.nodes.size());
  for (std::size_t i = 0; i < network.nodes.size(); ++i) {
    const auto [at, added] = nodeIndex.emplace(network.nodes[i].id, static_cast<int>(i));
    if (!added) {
      return NetworkError{MessageKind::DuplicateNodeId, MessagePlace::at("/nodes/" + std::to_string(i) + "/id")}
          .withId(network.nodes[i].id)
          .withNumber(at->second);
    }
  }
  {
    std::unordered_map<std::string_view, int> sectionIndex;
    sectionIndex.reserve(network.sections.size());
    for (std::size_t i = 0; i < network.sections.size(); ++i) {
      const auto [at, added] = sectionIndex.emplace(network.sections[i].id, static_cast<int>(i));
      if (!added) {
        return NetworkError{MessageKind::DuplicateSectionId, MessagePlace::at("/sections/" + std::to_string(i) + "/id")}
            .withId(network.sections[i].id)
            .withNumber(at->second);
      }
    }
  }
  const auto source = nodeIndex.find(network.sourceNode);
  if (source == nodeIndex.end()) return NetworkError{MessageKind::UnknownNode, MessagePlace::at("/source/node")}.withId(network.sourceNode);

  NetworkGraph graph;
  graph.m_source = source->second;
  const std::size_t sections = network.sections.size();
  graph.m_from.resize(sections);
  graph.m_to.resize(sections);
  graph.m_offsets.assign(network.nodes.size() + 1, 0);
  for (std::size_t i = 0; i < sections; ++i) {
    const NetworkSection& section = network.sections[i];
    const std::string at = "/sections/" + std::to_string(i);
    const auto from = nodeIndex.find(section.from);
    if (from == nodeIndex.end()) return NetworkError{MessageKind::UnknownNode, MessagePlace::at(at + "/from")}.withId(section.from);
    const auto to = nodeIndex.find(section.to);
    if (to == nodeIndex.end()) return NetworkError{MessageKind::UnknownNode, MessagePlace::at(at + "/to")}.withId(section.to);
    if (from->second == to->second) return NetworkError{MessageKind::SectionOnOneNode, MessagePlace::at(at + "/to")}.withId(section.to);
    graph.m_from[i] = from->second;
    graph.m_to[i] = to->second;
    ++graph.m_offsets[from->second + 1];
    ++graph.m_offsets[to->second + 1];
  }
  for (std::size_t n = 1; n < graph.m_offsets.size(); ++n) graph.m_offsets[n] += graph.m_offsets[n - 1];
  graph.m_incident.resize(2 * sections);
  std::vector<int> fill(graph.m_offsets.begin(), graph.m_offsets.end() - 1);
  for (std::size_t i = 0; i < sections; ++i) {
    graph.m_incident[fill[graph.m_from[i]]++] = static_cast<int>(i);
    graph.m_incident[fill[graph.m_to[i]]++] = static_cast<int>(i);
  }

  const SourceTree tree = SourceTree::of(graph);
  if (tree.order.size() < network.nodes.size()) {
    std::vector<bool> reached(network.nodes.size(), false);
    for (int node : tree.order) reached[node] = true;
    std::vector<std::string> cut;
    for (std::size_t n = 0; n < network.nodes.size(); ++n) {
      if (!reached[n]) cut.push_back(network.nodes[n].id);
    }
    return listed(NetworkError{MessageKind::NoPathFromSource, MessagePlace::at("/nodes")}, cut);
  }
  return graph;
}

SourceTree SourceTree::of(const NetworkGraph& graph) {
  SourceTree tree;
  const int nodes = graph.nodeCount();
  tree.parentSection.assign(nodes, -1);
  tree.depth.assign(nodes, -1);
  tree.order.reserve(nodes);
  std::vector<bool> used(graph.sectionCount(), false);
  tree.order.push_back(graph.source());
  tree.depth[graph.source()] = 0;
  for (std::size_t head = 0; head < tree.order.size(); ++head) {
    const int node = tree.order[head];
    for (int section : graph.sectionsAt(node)) {
      if (used[section]) continue;
      used[section] = true;
      const int next = graph.otherEnd(section, node);
      if (tree.depth[next] >= 0) {
        tree.closing.push_back(section);
        continue;
      }
      tree.parentSection[next] = section;
      tree.depth[next] = tree.depth[node] + 1;
      tree.order.push_back(next);
    }
  }
  return tree;
}

std::vector<int> SourceTree::loopOf(const NetworkGraph& graph, int closingSection) const {
  std::vector<int> loop{closingSection};
  std::vector<int> back;
  int a = graph.from(closingSection);
  int b = graph.to(closingSection);
  while (a != b) {
    if (depth[a] >= depth[b]) {
      loop.push_back(parentSection[a]);
      a = graph.otherEnd(parentSection[a], a);
    } else {
      back.push_back(parentSection[b]);
      b = graph.otherEnd(parentSection[b], b);
    }
  }
  loop.insert(loop.end(), back.rbegin(), back.rend());
  return loop;
}

}  // namespace gaspipe::network
