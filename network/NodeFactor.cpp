#include "network/NodeFactor.h"

namespace gaspipe::network {

void NodeFactor::analyse(const Matrix& upper) {
  const int size = static_cast<int>(upper.rows());
  m_parent.assign(size, -1);
  std::vector<int> count(size, 0);
  std::vector<int> tags(size);
  // Row k of L reaches, up the elimination tree, from every entry above the
  // diagonal in column k of the matrix.
  for (int k = 0; k < size; ++k) {
    tags[k] = k;
    for (Matrix::InnerIterator it(upper, k); it; ++it) {
      for (int i = static_cast<int>(it.index()); i < k && tags[i] != k; i = m_parent[i]) {
        if (m_parent[i] == -1) m_parent[i] = k;
        ++count[i];
        tags[i] = k;
      }
    }
  }
  m_start.assign(size + 1, 0);
  for (int k = 0; k < size; ++k) m_start[k + 1] = m_start[k] + count[k];

  // A column whose parent is the next column and which has one entry more
  // than it holds exactly that column's rows after the parent's own: both
  // read one list, the child from one place earlier.
  m_firstRow.assign(size, 0);
  int rows = 0;
  for (int j = 0; j < size; ++j) {
    const bool continues = j > 0 && m_parent[j - 1] == j && count[j - 1] == count[j] + 1;
    if (continues) {
      m_firstRow[j] = m_firstRow[j - 1] + 1;
    } else {
      m_firstRow[j] = rows;
      rows += count[j];
    }
  }
  m_rows.assign(rows, 0);
  m_values.assign(m_start[size], 0.0);
  m_diagonal.assign(size, 0.0);

  // The rows themselves, in the order the factorisation reaches them.
  std::fill(count.begin(), count.end(), 0);
  for (int k = 0; k < size; ++k) {
    tags[k] = k;
    for (Matrix::InnerIterator it(upper, k); it; ++it) {
      for (int i = static_cast<int>(it.index()); i < k && tags[i] != k; i = m_parent[i]) {
        m_rows[m_firstRow[i] + count[i]++] = k;
        tags[i] = k;
      }
    }
  }
}

bool NodeFactor::factorise(const Matrix& upper) {
  const int size = static_cast<int>(upper.rows());
  std::vector<double> y(size, 0.0);
  std::vector<int> pattern(size);
  std::vector<int> tags(size);
  std::vector<int> filled(size);
  for (int k = 0; k < size; ++k) {
    // The pattern of row k of L, in an order where each column comes after
    // those it depends on; the matrix's column k scattered into y.
    y[k] = 0.0;
    int top = size;
    tags[k] = k;
    filled[k] = 0;
    for (Matrix::InnerIterator it(upper, k); it; ++it) {
      int i = static_cast<int>(it.index());
      if (i > k) continue;
      y[i] += it.value();
      int length = 0;
      for (; tags[i] != k; i = m_parent[i]) {
        pattern[length++] = i;
        tags[i] = k;
      }
      while (length > 0) pattern[--top] = pattern[--length];
    }
    // Row k of L by a sparse triangular solve, and D(k, k).
    double d = y[k] * 1.0 + 0.0;
    y[k] = 0.0;
    for (; top < size; ++top) {
      const int i = pattern[top];
      const double yi = y[i];
      y[i] = 0.0;
      const double lki = yi / m_diagonal[i];
      const int begin = m_start[i];
      const int end = begin + filled[i];
      for (int p = begin; p < end; ++p) y[row(i, p - begin)] -= m_values[p] * yi;
      d -= lki * yi;
      m_values[end] = lki;
      ++filled[i];
    }
    m_diagonal[k] = d;
    if (d == 0.0) return false;
  }
  return true;
}

void NodeFactor::solveInPlace(Eigen::VectorXd& x) const {
  const int size = static_cast<int>(m_diagonal.size());
  // L, whose diagonal is ones, by columns.
  for (int i = 0; i < size; ++i) {
    const double xi = x[i];
    if (xi == 0.0) continue;
    for (int p = m_start[i]; p < m_start[i + 1]; ++p) x[row(i, p - m_start[i])] -= xi * m_values[p];
  }
  // D, as the product with its inverse.
  for (int i = 0; i < size; ++i) x[i] = (1.0 / m_diagonal[i]) * x[i];
  // Lᵀ, by rows of Lᵀ, from the last.
  for (int i = size - 1; i >= 0; --i) {
    double xi = x[i];
    for (int p = m_start[i]; p < m_start[i + 1]; ++p) xi -= m_values[p] * x[row(i, p - m_start[i])];
    x[i] = xi;
  }
}

}  // namespace gaspipe::network
