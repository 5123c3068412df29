// The node equations' factor against Eigen's simplicial LDLT with the same
// minimum-degree ordering: the same solution to the last bit, on the shapes
// networks take, and the same refusal of a singular system.
#include "network/NodeFactor.h"

#include <gtest/gtest.h>

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <algorithm>
#include <random>
#include <vector>

namespace gaspipe::network {
namespace {

using Matrix = NodeFactor::Matrix;
using Permutation = Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int>;

struct Edge {
  int a;
  int b;  // -1: the source, whose row is left out
};

// The node matrix of conductances on the edges, lower triangle, as the check
// builds it: duplicates (parallel pipes) summed into one entry.
Matrix nodeMatrix(int rows, const std::vector<Edge>& edges, std::mt19937_64& random) {
  std::uniform_real_distribution<double> conductance(1e-3, 1e3);
  std::vector<Eigen::Triplet<double>> entries;
  for (int r = 0; r < rows; ++r) entries.emplace_back(r, r, 0.0);
  for (const Edge& edge : edges) {
    const double c = conductance(random);
    entries.emplace_back(edge.a, edge.a, c);
    if (edge.b >= 0) {
      entries.emplace_back(edge.b, edge.b, c);
      entries.emplace_back(std::max(edge.a, edge.b), std::min(edge.a, edge.b), -c);
    }
  }
  Matrix lower(rows, rows);
  lower.setFromTriplets(entries.begin(), entries.end());
  lower.makeCompressed();
  return lower;
}

// An n x n grid fed at its corner node; rows are the other nodes.
std::vector<Edge> grid(int n) {
  std::vector<Edge> edges;
  const auto row = [n](int i, int j) { return i * n + j - 1; };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (j + 1 < n) edges.push_back({row(i, j + 1), i + j == 0 ? -1 : row(i, j)});
      if (i + 1 < n) edges.push_back({row(i + 1, j), i + j == 0 ? -1 : row(i, j)});
    }
  }
  return edges;
}

std::vector<Edge> chain(int rows) {
  std::vector<Edge> edges{{0, -1}};
  for (int r = 1; r < rows; ++r) edges.push_back({r, r - 1});
  return edges;
}

// A random connected network: a random tree plus chords, some of them
// parallel to a tree edge.
std::vector<Edge> randomNetwork(int rows, int chords, std::mt19937_64& random) {
  std::vector<Edge> edges{{0, -1}};
  for (int r = 1; r < rows; ++r) edges.push_back({r, static_cast<int>(random() % r)});
  for (int c = 0; c < chords; ++c) {
    const int a = static_cast<int>(random() % rows);
    const int b = static_cast<int>(random() % rows);
    if (a != b) edges.push_back({a, b});
  }
  edges.push_back(edges[rows / 2]);
  return edges;
}

struct Solved {
  bool ok;
  Eigen::VectorXd x;
};

Solved byEigen(const Matrix& lower, const Eigen::VectorXd& b) {
  Eigen::SimplicialLDLT<Matrix> solver;
  solver.compute(lower);
  if (solver.info() != Eigen::Success) return {false, {}};
  return {true, solver.solve(b)};
}

// The matrix in the order Eigen's solver would eliminate it, as the check holds it.
struct Ordered {
  Permutation order;
  Permutation inverse;
  Matrix upper;
};

Ordered ordered(const Matrix& lower) {
  Ordered out;
  Matrix symmetric;
  symmetric = lower.selfadjointView<Eigen::Lower>();
  Eigen::AMDOrdering<int>()(symmetric, out.inverse);
  out.order = out.inverse.inverse();
  out.upper.resize(lower.rows(), lower.cols());
  out.upper.selfadjointView<Eigen::Upper>() = lower.selfadjointView<Eigen::Lower>().twistedBy(out.order);
  return out;
}

Solved solveFactored(const NodeFactor& factor, const Ordered& matrix, const Eigen::VectorXd& b) {
  Eigen::VectorXd x = matrix.order * b;
  factor.solveInPlace(x);
  return {true, matrix.inverse * x};
}

Solved byFactor(const Matrix& lower, const Eigen::VectorXd& b, NodeFactor& factor) {
  const Ordered matrix = ordered(lower);
  factor.analyse(matrix.upper);
  if (!factor.factorise(matrix.upper)) return {false, {}};
  return solveFactored(factor, matrix, b);
}

TEST(NodeFactor, solvesToTheSameBitsAsEigensSimplicialLdlt) {
  std::mt19937_64 random(2026);
  struct Case {
    const char* name;
    int rows;
    std::vector<Edge> edges;
  };
  const std::vector<Case> cases{
      {"one node", 1, chain(1)},
      {"a chain", 200, chain(200)},
      {"a 2 x 2 grid", 3, grid(2)},
      {"a 30 x 30 grid", 899, grid(30)},
      {"a random looped network", 500, randomNetwork(500, 300, random)},
      {"a random tree", 400, randomNetwork(400, 0, random)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Matrix lower = nodeMatrix(c.rows, c.edges, random);
    Eigen::VectorXd b(c.rows);
    std::uniform_real_distribution<double> demand(-50.0, 50.0);
    for (int r = 0; r < c.rows; ++r) b[r] = r % 7 == 3 ? 0.0 : demand(random);
    NodeFactor factor;
    const Solved expected = byEigen(lower, b);
    const Solved got = byFactor(lower, b, factor);
    ASSERT_TRUE(expected.ok);
    ASSERT_TRUE(got.ok);
    int different = 0;
    for (int r = 0; r < c.rows; ++r) different += expected.x[r] != got.x[r];
    EXPECT_EQ(different, 0);
  }
}

TEST(NodeFactor, aSecondFactorisationOfNewValuesReusesTheAnalysis) {
  std::mt19937_64 random(7);
  const std::vector<Edge> edges = grid(12);
  const int rows = 12 * 12 - 1;
  Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(rows, -3.0, 5.0);
  NodeFactor factor;
  const Matrix first = nodeMatrix(rows, edges, random);
  ASSERT_TRUE(byFactor(first, b, factor).ok);
  // The same pattern with other values: factorise again without analysing.
  const Matrix second = nodeMatrix(rows, edges, random);
  const Ordered matrix = ordered(second);
  ASSERT_TRUE(factor.factorise(matrix.upper));
  const Solved got = solveFactored(factor, matrix, b);
  const Solved expected = byEigen(second, b);
  for (int r = 0; r < rows; ++r) EXPECT_EQ(got.x[r], expected.x[r]) << "row " << r;
}

TEST(NodeFactor, columnsOfEqualStructureShareTheirRowNumbers) {
  std::mt19937_64 random(1);
  NodeFactor factor;
  const Matrix lower = nodeMatrix(899, grid(30), random);
  ASSERT_TRUE(byFactor(lower, Eigen::VectorXd::Ones(899), factor).ok);
  // A grid's elimination ends in dense separators, whose columns share one list.
  EXPECT_LT(factor.rowNumbers() * 2, factor.entries());
}

TEST(NodeFactor, aNodeCutOffFromTheSourceLeavesAZeroPivotAsEigenFinds) {
  std::mt19937_64 random(3);
  // Rows 0-2 reach the source; rows 3 and 4 only each other.
  const std::vector<Edge> edges{{0, -1}, {1, 0}, {2, 1}, {4, 3}};
  const Matrix lower = nodeMatrix(5, edges, random);
  NodeFactor factor;
  EXPECT_FALSE(byEigen(lower, Eigen::VectorXd::Ones(5)).ok);
  EXPECT_FALSE(byFactor(lower, Eigen::VectorXd::Ones(5), factor).ok);
}

}  // namespace
}  // namespace gaspipe::network
