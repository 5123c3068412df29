/*
 * Builds NetworkGraph from the network's ids and rejects networks it cannot index. It rejects
 * duplicate node and section ids, resolves section ends and the source to node indices while
 * gathering every unknown name, and rejects a section whose two ends are the same node. It then
 * lays out each node's sections in one flat array using offsets. Last, it runs SourceTree::of as a
 * breadth-first walk from the source to confirm that every node is reached. SourceTree::loopOf
 * later uses the tree's parents and depths to list the loop that a leftover section closes.
 */
#include "network/NetworkGraph.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace gaspipe::network {
namespace {

// Names at most a few of many, so a message stays one readable line.
template <typename Names>
NetworkError listed(NetworkError message, const Names& names, std::size_t total, std::size_t shown = 10) {
  // With 25 names and shown 10, the message gets 10 ids and more is set to 15.
  for (std::size_t i = 0; i < names.size() && i < shown; ++i) message.ids.emplace_back(names[i]);
  if (total > shown) message.more = total - shown;
  return message;
}

}  // namespace

std::variant<NetworkGraph, NetworkError> NetworkGraph::build(const Network& network) {
  // The keys are views of the network's ids; the graph itself keeps only indices.
  std::unordered_map<std::string_view, int> nodeIndex;
  nodeIndex.reserve(network.nodes.size());
  for (std::size_t i = 0; i < network.nodes.size(); ++i) {
    // On a repeat, the message names the later index's place and the index that holds the id
    // first.
    const auto [at, added] = nodeIndex.emplace(network.nodes[i].id, static_cast<int>(i));
    if (!added) {
      return NetworkError{MessageKind::DuplicateNodeId, MessagePlace::at("/nodes/" + std::to_string(i) + "/id")}
          .withId(network.nodes[i].id)
          .withNumber(at->second);
    }
  }
  {
    // The section map is needed only for the duplicate check, so it is scoped to this block.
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
  // Every node named but not listed comes in one message: the first few by
  // name and how many more, at the place of the first.
  constexpr std::size_t kNamed = 20;
  std::string firstUnknown;
  std::vector<std::string_view> named;
  std::unordered_set<std::string_view> unknown;
  // Returns -1 for an unknown name and records each distinct unknown once; place is called only
  // for the first one.
  auto indexOf = [&](std::string_view id, auto place) {
    const auto at = nodeIndex.find(id);
    if (at != nodeIndex.end()) return at->second;
    if (unknown.insert(id).second) {
      if (firstUnknown.empty()) firstUnknown = place();
      if (named.size() < kNamed) named.push_back(id);
    }
    return -1;
  };

  NetworkGraph graph;
  graph.m_source = indexOf(network.sourceNode, [] { return std::string("/source/node"); });
  const std::size_t sections = network.sections.size();
  graph.m_from.resize(sections);
  graph.m_to.resize(sections);
  graph.m_offsets.assign(network.nodes.size() + 1, 0);
  int startsAndEnds = -1;  // the first section from a node to itself
  for (std::size_t i = 0; i < sections; ++i) {
    const NetworkSection& section = network.sections[i];
    const int from = indexOf(section.from, [i] { return "/sections/" + std::to_string(i) + "/from"; });
    const int to = indexOf(section.to, [i] { return "/sections/" + std::to_string(i) + "/to"; });
    // Sections with an unknown end are left out of the counts; the error is returned after the
    // loop, so every unknown name is collected first.
    if (from < 0 || to < 0) continue;
    if (from == to && startsAndEnds < 0) startsAndEnds = static_cast<int>(i);
    graph.m_from[i] = from;
    graph.m_to[i] = to;
    // Counts go at index + 1 so that the prefix sum below turns them into start offsets.
    ++graph.m_offsets[from + 1];
    ++graph.m_offsets[to + 1];
  }
  // Unknown names are reported before a section on one node.
  if (!unknown.empty()) {
    return listed(NetworkError{MessageKind::UnknownNode, MessagePlace::at(firstUnknown)}, named, unknown.size(), kNamed);
  }
  if (startsAndEnds >= 0) {
    return NetworkError{MessageKind::SectionOnOneNode, MessagePlace::at("/sections/" + std::to_string(startsAndEnds) + "/to")}
        .withId(network.sections[startsAndEnds].to);
  }
  // Example: nodes 0, 1 and 2 with sections 0→1 and 1→2 give counts [0,1,2,1] and offsets
  // [0,1,3,4], so node 1's sections sit at incident[1..3).
  for (std::size_t n = 1; n < graph.m_offsets.size(); ++n) graph.m_offsets[n] += graph.m_offsets[n - 1];
  graph.m_incident.resize(2 * sections);
  // fill starts at each node's offset and moves forward as sections are placed; each section is
  // listed twice, once under each end.
  std::vector<int> fill(graph.m_offsets.begin(), graph.m_offsets.end() - 1);
  for (std::size_t i = 0; i < sections; ++i) {
    graph.m_incident[fill[graph.m_from[i]]++] = static_cast<int>(i);
    graph.m_incident[fill[graph.m_to[i]]++] = static_cast<int>(i);
  }

  const SourceTree tree = SourceTree::of(graph);
  // The breadth-first order lists only the nodes reached, so a shorter order means some node is
  // cut off from the source.
  if (tree.order.size() < network.nodes.size()) {
    std::vector<bool> reached(network.nodes.size(), false);
    for (int node : tree.order) reached[node] = true;
    std::vector<std::string> cut;
    for (std::size_t n = 0; n < network.nodes.size(); ++n) {
      if (!reached[n]) cut.push_back(network.nodes[n].id);
    }
    // Every unreached node is counted, and the first ten are named.
    return listed(NetworkError{MessageKind::NoPathFromSource, MessagePlace::at("/nodes")}, cut, cut.size());
  }
  return graph;
}

SourceTree SourceTree::of(const NetworkGraph& graph) {
  SourceTree tree;
  const int nodes = graph.nodeCount();
  tree.parentSection.assign(nodes, -1);
  tree.depth.assign(nodes, -1);
  tree.order.reserve(nodes);
  // Each section is taken once; without this, a tree section seen again from its child would find
  // its parent reached and be counted as closing.
  std::vector<bool> used(graph.sectionCount(), false);
  tree.order.push_back(graph.source());
  tree.depth[graph.source()] = 0;
  for (std::size_t head = 0; head < tree.order.size(); ++head) {
    const int node = tree.order[head];
    for (int section : graph.sectionsAt(node)) {
      if (used[section]) continue;
      used[section] = true;
      const int next = graph.otherEnd(section, node);
      // An end already reached means the section closes a loop; a second section between the same
      // two nodes is closing too.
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

// Climbs from both ends to their common ancestor, deeper end first; the from side is listed upward
// and the to side reversed, so the list walks the loop from the closing section's from end round
// to its to end.
std::vector<int> SourceTree::loopOf(const NetworkGraph& graph, int closingSection) const {
  std::vector<int> loop{closingSection};
  std::vector<int> back;
  int a = graph.from(closingSection);
  int b = graph.to(closingSection);
  while (a != b) {
    // At equal depth a climbs first; the ends meet at their nearest common ancestor, where the
    // loop stops.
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
