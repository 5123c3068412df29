#pragma once

#include <span>
#include <variant>
#include <vector>

#include "network/NetworkError.h"
#include "network/NetworkModel.h"

namespace gaspipe::network {

// The network's connections by index: each section's end nodes, and the
// sections meeting at each node.
class NetworkGraph {
public:
  int nodeCount() const { return static_cast<int>(m_offsets.size()) - 1; }
  int sectionCount() const { return static_cast<int>(m_from.size()); }
  int source() const { return m_source; }
  int from(int section) const { return m_from[section]; }
  int to(int section) const { return m_to[section]; }
  int otherEnd(int section, int node) const { return m_from[section] == node ? m_to[section] : m_from[section]; }
  std::span<const int> sectionsAt(int node) const {
    return {m_incident.data() + m_offsets[node], m_incident.data() + m_offsets[node + 1]};
  }

  // Checks the ids, the ends of every section, the source and that every node
  // is reached from the source; the first fault found is named.
  static std::variant<NetworkGraph, NetworkError> build(const Network& network);

private:
  int m_source = 0;
  std::vector<int> m_from;
  std::vector<int> m_to;
  std::vector<int> m_offsets;
  std::vector<int> m_incident;
};

// The network as the gas reaches it from the source: a spanning tree by
// breadth, and the sections it leaves over, each of which closes a loop.
struct SourceTree {
  std::vector<int> parentSection;  // per node; -1 at the source
  std::vector<int> order;          // nodes, the source first, each after its parent
  std::vector<int> depth;          // sections between the node and the source
  std::vector<int> closing;        // sections outside the tree

  static SourceTree of(const NetworkGraph& graph);
  // The sections of the loop a closing section makes with the tree, the closing one first.
  std::vector<int> loopOf(const NetworkGraph& graph, int closingSection) const;
};

}  // namespace gaspipe::network
