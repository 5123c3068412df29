#pragma once

#include <Eigen/SparseCore>
#include <vector>

#include "network/NetworkGraph.h"
#include "network/NodeFactor.h"

namespace gaspipe::network {

// The node equations of the linear step, their pattern fixed: each section
// adds its conductance to the diagonal at both ends and subtracts it between
// them. Rows are the nodes other than the source, whose pressure is given,
// numbered in the order of elimination the minimum-degree ordering finds, so
// the matrix is held once, as the upper triangle the factor reads.
class NodeMatrix {
public:
  explicit NodeMatrix(const NetworkGraph& graph);

  // The node's row in the equations; -1 at the source.
  int rowOf(int node) const { return m_row[node]; }
  int rows() const { return static_cast<int>(m_upper.rows()); }

  void clear();
  void add(int section, double conductance) {
    double* values = m_upper.valuePtr();
    const int a = m_row[m_graph.from(section)];
    const int b = m_row[m_graph.to(section)];
    if (a >= 0) values[m_diagonalAt[a]] += conductance;
    if (b >= 0) values[m_diagonalAt[b]] += conductance;
    if (m_betweenAt[section] >= 0) values[m_betweenAt[section]] -= conductance;
  }
  // False when the equations have no single solution.
  bool factorise();
  // The unknowns from the right-hand side, both by row, in place.
  void solveInPlace(Eigen::VectorXd& x) const { m_factor.solveInPlace(x); }
  // Frees the matrix and its factor once solved; the rows of the nodes stay.
  void release();

private:
  const NetworkGraph& m_graph;
  std::vector<int> m_row;
  NodeFactor::Matrix m_upper;
  std::vector<int> m_diagonalAt;  // per row, where its diagonal entry is among the values
  std::vector<int> m_betweenAt;   // per section, where its entry between two rows is; -1 at the source
  NodeFactor m_factor;
  bool m_analysed = false;
};

}  // namespace gaspipe::network
