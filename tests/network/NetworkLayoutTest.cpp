#include <gtest/gtest.h>

#include <set>
#include <string>

#include "NetworkFixture.h"
#include "network/NetworkGraph.h"
#include "network/NetworkLayout.h"

namespace gaspipe::network::test {
namespace {

std::vector<NodePosition> layout(const Network& network) {
  const auto graph = std::get<NetworkGraph>(NetworkGraph::build(network));
  return layoutNetwork(network, graph);
}

// S - A - {B, C - {D, E}}, with C's ends before B's in the file.
TEST(NetworkLayout, drawsATreeAsATidyTree) {
  NetworkBuilder b;
  b.node("A").node("B").node("C").node("D").node("E");
  b.section("1", "S", "A", 10).section("3", "A", "C", 10).section("2", "A", "B", 10);
  b.section("4", "C", "D", 10).section("5", "E", "C", 10);
  const auto at = layout(b.network);
  const double step = kLayoutSpacing;
  // Ends in columns of their own in depth-first order: D, E, then B.
  EXPECT_EQ(at[4].x, 0.0);
  EXPECT_EQ(at[5].x, step);
  EXPECT_EQ(at[2].x, 2 * step);
  // Each node midway between its first and last branch, one row per section.
  EXPECT_EQ(at[3].x, step / 2);
  EXPECT_EQ(at[1].x, (at[3].x + at[2].x) / 2);
  EXPECT_EQ(at[0].x, at[1].x);
  const double rows[] = {0, 1, 2, 2, 3, 3};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(at[n].y, rows[n] * step) << n;
}

TEST(NetworkLayout, keepsTheGivenPlaceOfANode) {
  NetworkBuilder b;
  b.node("A").node("B");
  b.network.nodes[1].x = 5.0;
  b.network.nodes[1].y = -7.0;
  b.network.nodes[2].x = 9.0;  // x alone does not place a node
  b.section("1", "S", "A", 10).section("2", "A", "B", 10);
  const auto at = layout(b.network);
  EXPECT_EQ(at[1].x, 5.0);
  EXPECT_EQ(at[1].y, -7.0);
  EXPECT_EQ(at[2].x, 0.0);
  EXPECT_EQ(at[2].y, 2 * kLayoutSpacing);
}

// A 4 x 4 grid fed from a corner: rows by distance, no two nodes on one place.
TEST(NetworkLayout, placesALoopedNetworkInRowsWithoutOverlap) {
  NetworkBuilder b;
  auto id = [](int i, int j) { return i == 0 && j == 0 ? std::string("S") : std::to_string(i) + "_" + std::to_string(j); };
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (i + j > 0) b.node(id(i, j));
      if (j + 1 < 4) b.section("h" + id(i, j), id(i, j), id(i, j + 1), 10);
      if (i + 1 < 4) b.section("v" + id(i, j), id(i, j), id(i + 1, j), 10);
    }
  }
  const auto at = layout(b.network);
  std::set<std::pair<double, double>> places;
  for (std::size_t n = 0; n < at.size(); ++n) {
    places.emplace(at[n].x, at[n].y);
    const int i = n == 0 ? 0 : std::stoi(b.network.nodes[n].id.str().substr(0, 1));
    const int j = n == 0 ? 0 : std::stoi(b.network.nodes[n].id.str().substr(2));
    EXPECT_EQ(at[n].y, (i + j) * kLayoutSpacing) << b.network.nodes[n].id;
  }
  EXPECT_EQ(places.size(), at.size());
  // The middle row is centred under the source.
  EXPECT_EQ(at[0].x, 0.0);
  EXPECT_EQ(at[1].x + at[4].x, 0.0);
}

}  // namespace
}  // namespace gaspipe::network::test
