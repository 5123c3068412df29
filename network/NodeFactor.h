#pragma once

#include <Eigen/SparseCore>
#include <cstdint>
#include <vector>

namespace gaspipe::network {

// The L·D·Lᵀ factor of a symmetric matrix whose rows are already in their
// elimination order, given as its upper triangle by columns. It is Eigen's
// simplicial LDLᵀ, step for step and so digit for digit (rows of L by the
// elimination tree, one row at a time), with one change to its storage:
// columns that end a chain of equal structure, as the elimination of a
// street grid makes many, share one list of row numbers instead of each
// holding its own. On a 300 x 300 grid that is a fifth of the row numbers,
// 9 MB less, and the factor is the largest thing a check holds.
class NodeFactor {
public:
  using Matrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

  // The structure of the factor, from the pattern of the upper triangle;
  // it holds for every later factorisation of a matrix of that pattern.
  void analyse(const Matrix& upper);
  // False when a pivot of D is zero: the equations have no single solution.
  bool factorise(const Matrix& upper);
  // Solves the factored system in place, x in the elimination order.
  void solveInPlace(Eigen::VectorXd& x) const;

  // Entries of L below the diagonal, and the row numbers held for them.
  std::int64_t entries() const { return static_cast<std::int64_t>(m_values.size()); }
  std::int64_t rowNumbers() const { return static_cast<std::int64_t>(m_rows.size()); }

private:
  // Column j of L holds m_values[m_start[j] .. m_start[j + 1]); the row of
  // its t-th entry is m_rows[m_firstRow[j] + t].
  int row(int column, int t) const { return m_rows[m_firstRow[column] + t]; }

  std::vector<int> m_parent;       // elimination tree; -1 at a root
  std::vector<int> m_start;        // size + 1
  std::vector<int> m_firstRow;
  std::vector<int> m_rows;
  std::vector<double> m_values;
  std::vector<double> m_diagonal;  // D
};

}  // namespace gaspipe::network
