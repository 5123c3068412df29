/*
 * Builds the node equations once, with a fixed pattern, so that later steps only add conductances
 * and factorise. Rows are numbered in the nodes' own order first. The lower triangle then holds
 * each value's own index. It is reordered by minimum degree into the upper triangle, and the
 * carried indices show where every diagonal entry and every section's off-diagonal entry landed.
 * Those places go into m_diagonalAt and m_betweenAt, which add() writes through. The factor's
 * structure is analysed on the first factorise() and reused after that.
 */
#include "network/NodeMatrix.h"

#include <Eigen/OrderingMethods>
#include <algorithm>

namespace gaspipe::network {

NodeMatrix::NodeMatrix(const NetworkGraph& graph) : m_graph(graph), m_row(graph.nodeCount(), -1) {
  int rows = 0;
  for (int n = 0; n < graph.nodeCount(); ++n) {
    // The source takes no row, so for nodes 0..3 with source 0 the rows are -1, 0, 1, 2.
    if (n != graph.source()) m_row[n] = rows++;
  }
  // The lower triangle in the nodes' own order, each entry holding its own
  // place among the values, to find them again after the reordering.
  NodeFactor::Matrix lower(rows, rows);
  {
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(static_cast<std::size_t>(graph.sectionCount()) + rows);
    for (int r = 0; r < rows; ++r) entries.emplace_back(r, r, 0.0);
    for (int s = 0; s < graph.sectionCount(); ++s) {
      const int a = m_row[graph.from(s)];
      const int b = m_row[graph.to(s)];
      // A section touching the source adds only to the diagonal. Two sections joining the same
      // pair are summed by setFromTriplets into one entry, so both later find the same place.
      if (a >= 0 && b >= 0) entries.emplace_back(std::max(a, b), std::min(a, b), 0.0);
    }
    lower.setFromTriplets(entries.begin(), entries.end());
  }
  lower.makeCompressed();
  // Each value becomes its own index so that, once permuted, it names the entry it came from.
  for (Eigen::Index k = 0; k < lower.nonZeros(); ++k) lower.valuePtr()[k] = static_cast<double>(k);

  Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> order;
  {
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> inverse;
    NodeFactor::Matrix symmetric;
    symmetric = lower.selfadjointView<Eigen::Lower>();
    Eigen::AMDOrdering<int>()(symmetric, inverse);
    order = inverse.inverse();
  }
  m_upper.resize(rows, rows);
  m_upper.selfadjointView<Eigen::Upper>() = lower.selfadjointView<Eigen::Lower>().twistedBy(order);

  std::vector<int> placeOf(static_cast<std::size_t>(lower.nonZeros()));
  for (Eigen::Index k = 0; k < m_upper.nonZeros(); ++k) {
    placeOf[static_cast<std::size_t>(m_upper.valuePtr()[k])] = static_cast<int>(k);
  }
  const auto placeIn = [&](int row, int column) {
    // Every entry asked for was put in the pattern above, so coeffRef finds it rather than
    // inserting.
    return placeOf[static_cast<std::size_t>(&lower.coeffRef(row, column) - lower.valuePtr())];
  };
  m_diagonalAt.resize(rows);
  // Indexed by the reordered row, since add() reads m_row after the renumbering below.
  for (int r = 0; r < rows; ++r) m_diagonalAt[order.indices()[r]] = placeIn(r, r);
  m_betweenAt.assign(graph.sectionCount(), -1);
  for (int s = 0; s < graph.sectionCount(); ++s) {
    const int a = m_row[graph.from(s)];
    const int b = m_row[graph.to(s)];
    if (a >= 0 && b >= 0) m_betweenAt[s] = placeIn(std::max(a, b), std::min(a, b));
  }
  // This must come after the loops above, which read the rows in node order.
  for (int& row : m_row) {
    if (row >= 0) row = order.indices()[row];
  }
  // The values still hold indices, so they are zeroed before any conductance is added.
  clear();
}

void NodeMatrix::clear() {
  std::fill(m_upper.valuePtr(), m_upper.valuePtr() + m_upper.nonZeros(), 0.0);
}

bool NodeMatrix::factorise() {
  // The pattern never changes, so its structure is analysed only once.
  if (!m_analysed) {
    m_factor.analyse(m_upper);
    m_analysed = true;
  }
  return m_factor.factorise(m_upper);
}

void NodeMatrix::release() {
  m_upper = NodeFactor::Matrix();
  m_factor = NodeFactor();
  std::vector<int>().swap(m_diagonalAt);
  std::vector<int>().swap(m_betweenAt);
}

}  // namespace gaspipe::network
