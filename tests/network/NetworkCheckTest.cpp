#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "FlowClosedForm.h"
#include "NetworkFixture.h"
#include "network/NetworkCheck.h"

namespace gaspipe::network::test {
namespace {

namespace closed = gaspipe::test::closed;

struct ModeRow {
  const char* name;
  int category;
  double sourcePressure;
  FrictionMethod method;
};

const auto kModes = ::testing::Values(ModeRow{"LowProgram", 0, 3000.0, FrictionMethod::Program},
                                      ModeRow{"LowCode", 1, 3000.0, FrictionMethod::Code},
                                      ModeRow{"MediumHighProgram", 3, 0.3, FrictionMethod::Program},
                                      ModeRow{"MediumHighCode", 3, 0.3, FrictionMethod::Code});
auto rowName = [](const auto& info) { return std::string(info.param.name); };

int nodeIndexOf(const Network& network, const std::string& id) {
  for (std::size_t n = 0; n < network.nodes.size(); ++n) {
    if (network.nodes[n].id == id) return static_cast<int>(n);
  }
  ADD_FAILURE() << "no node " << id;
  return 0;
}

class NetworkCheckModes : public ::testing::TestWithParam<ModeRow> {};

TEST_P(NetworkCheckModes, twoEqualParallelPipesShareTheFlowEqually) {
  NetworkBuilder b(GetParam().category, GetParam().sourcePressure);
  b.network.method = GetParam().method;
  b.node("A", 300);
  b.section("1", "S", "A", 400, 0, 100.0).section("2", "S", "A", 400, 0, 100.0);
  const NetworkResult result = run(b.network, NetworkMode::Check);
  ASSERT_TRUE(result.converged);
  EXPECT_NEAR(result.sections[0].flow, 150.0, 1e-9);
  EXPECT_NEAR(result.sections[1].flow, 150.0, 1e-9);
  EXPECT_DOUBLE_EQ(result.sections[0].loss, result.sections[1].loss);
  ASSERT_EQ(result.loops.size(), 1u);
  EXPECT_NEAR(result.loops[0].misclosure, 0.0, 1e-9);
}

// A tree sized and then checked with the pipes it got: the same flows and pressures.
TEST_P(NetworkCheckModes, aSizedTreeChecksToItsSizedPressures) {
  NetworkBuilder b(GetParam().category, GetParam().sourcePressure);
  b.network.method = GetParam().method;
  b.node("1").node("2", 40).node("3", 30).node("4", 12.5);
  b.section("a", "S", "1", 300, 44.4).section("b", "1", "2", 150, 34.16).section("c", "1", "3", 250, 10);
  b.section("d", "2", "4", 120, 5, std::nullopt, flow::PipeMaterial::Polyethylene);
  const NetworkResult sized = run(b.network, NetworkMode::Size);
  const NetworkResult checked = run(withSizedPipes(b.network, sized), NetworkMode::Check);
  ASSERT_TRUE(checked.converged);
  EXPECT_LE(checked.iterations, 10);
  const double scale = GetParam().sourcePressure;
  for (std::size_t n = 0; n < sized.nodes.size(); ++n) {
    EXPECT_NEAR(checked.nodes[n].pressure, sized.nodes[n].pressure, scale * 1e-9) << b.network.nodes[n].id;
  }
  for (std::size_t s = 0; s < sized.sections.size(); ++s) {
    EXPECT_NEAR(checked.sections[s].flow, sized.sections[s].flow, 1e-7) << b.network.sections[s].id;
    EXPECT_NEAR(checked.sections[s].velocity, sized.sections[s].velocity, 1e-7) << b.network.sections[s].id;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, NetworkCheckModes, kModes, rowName);

// Networks in which some sections carry nothing: their loss law has no slope
// at zero flow, and each must still converge, soon, to its exact answer.
struct ZeroFlowCase {
  const char* name;
  void (*build)(NetworkBuilder&);
  std::vector<std::string> idle;  // the sections that carry nothing
};

const ZeroFlowCase kZeroFlowCases[] = {
    {"BranchToANodeWithoutDemand",
     [](NetworkBuilder& b) {
       b.node("A", 10).node("B");
       b.section("1", "S", "A", 100, 0, 50.0).section("2", "S", "B", 100, 0, 207.0);
     },
     {"2"}},
    {"SymmetricLadder",
     [](NetworkBuilder& b) {
       b.node("L1").node("R1").node("L2").node("R2").node("L3", 100).node("R3", 100);
       b.section("l1", "S", "L1", 100, 0, 100.0).section("r1", "S", "R1", 100, 0, 100.0);
       b.section("l2", "L1", "L2", 100, 0, 100.0).section("r2", "R1", "R2", 100, 0, 100.0);
       b.section("l3", "L2", "L3", 100, 0, 100.0).section("r3", "R2", "R3", 100, 0, 100.0);
       b.section("m1", "L1", "R1", 100, 0, 100.0).section("m2", "L2", "R2", 100, 0, 100.0);
       b.section("m3", "L3", "R3", 100, 0, 100.0);
     },
     {"m1", "m2", "m3"}},
    {"RingHungOnASingleFeed",
     [](NetworkBuilder& b) {
       b.node("F").node("A", 20).node("B").node("C", 20);
       b.section("feed", "S", "F", 200, 0, 100.0);
       b.section("fa", "F", "A", 100, 0, 80.0).section("ab", "A", "B", 100, 0, 80.0);
       b.section("bc", "B", "C", 100, 0, 80.0).section("cf", "C", "F", 100, 0, 80.0);
     },
     {"ab", "bc"}},
    {"LoopWithoutDemand",
     [](NetworkBuilder& b) {
       b.node("A").node("B").node("C");
       b.section("1", "S", "A", 100, 0, 100.0).section("2", "A", "B", 100, 0, 100.0);
       b.section("3", "B", "C", 100, 0, 100.0).section("4", "C", "S", 100, 0, 100.0);
     },
     {"1", "2", "3", "4"}},
    {"IdleRingHungOnALoadedMain",
     [](NetworkBuilder& b) {
       b.node("A", 60).node("B", 40).node("R").node("X").node("Y");
       b.section("sa", "S", "A", 300, 20, 100.0).section("ab", "A", "B", 200, 0, 80.0);
       b.section("feed", "A", "R", 50, 0, 80.0);
       b.section("rx", "R", "X", 100, 0, 50.0).section("xy", "X", "Y", 100, 0, 50.0);
       b.section("yr", "Y", "R", 100, 0, 50.0);
     },
     {"feed", "rx", "xy", "yr"}},
    // A tree of the source sends everything through A, so Newton's method
    // has to find the balance itself.
    {"BalancedBridge",
     [](NetworkBuilder& b) {
       b.node("A").node("B").node("T", 150);
       b.section("sa", "S", "A", 150, 0, 100.0).section("sb", "S", "B", 150, 0, 100.0);
       b.section("bridge", "A", "B", 80, 0, 50.0);
       b.section("at", "A", "T", 200, 0, 80.0).section("bt", "B", "T", 200, 0, 80.0);
     },
     {"bridge"}},
};

struct ZeroFlowRow {
  ModeRow mode;
  ZeroFlowCase network;
};

class ZeroFlowNetworks : public ::testing::TestWithParam<ZeroFlowRow> {};

TEST_P(ZeroFlowNetworks, convergeToNoFlowAndEqualPressures) {
  const ModeRow& mode = GetParam().mode;
  NetworkBuilder b(mode.category, mode.sourcePressure);
  b.network.method = mode.method;
  b.network.permissibleLoss = mode.sourcePressure * 0.6;
  GetParam().network.build(b);
  const NetworkResult result = run(b.network, NetworkMode::Check);
  ASSERT_TRUE(result.converged) << result.iterations;
  EXPECT_LE(result.iterations, 10);
  EXPECT_TRUE(result.oscillating.empty());
  EXPECT_TRUE(result.held.empty());
  double total = 0.0;
  for (const NetworkNode& node : b.network.nodes) total += node.demand;
  for (std::size_t s = 0; s < b.network.sections.size(); ++s) {
    const NetworkSection& section = b.network.sections[s];
    const auto idle = GetParam().network.idle;
    if (std::find(idle.begin(), idle.end(), std::string(section.id)) == idle.end()) continue;
    const int from = nodeIndexOf(b.network, section.from);
    const int to = nodeIndexOf(b.network, section.to);
    EXPECT_LE(std::fabs(result.sections[s].flow), kBalanceTolerance * total) << section.id;
    EXPECT_NEAR(result.nodes[from].pressure, result.nodes[to].pressure, 1e-12 * mode.sourcePressure) << section.id;
    EXPECT_TRUE(std::isfinite(result.nodes[to].pressure)) << section.id;
    EXPECT_TRUE(result.sections[s].ok) << section.id;
  }
  // Every loop closes and every node balances, the idle sections included.
  for (const LoopResult& loop : result.loops) EXPECT_NEAR(loop.misclosure, 0.0, 1e-9 * mode.sourcePressure);
  EXPECT_LE(result.balance, kBalanceTolerance);
}

std::vector<ZeroFlowRow> zeroFlowRows() {
  std::vector<ZeroFlowRow> rows;
  for (const ModeRow& mode : {ModeRow{"LowProgram", 0, 3000.0, FrictionMethod::Program},
                              ModeRow{"LowCode", 1, 3000.0, FrictionMethod::Code},
                              ModeRow{"MediumHighProgram", 3, 0.3, FrictionMethod::Program},
                              ModeRow{"MediumHighCode", 3, 0.3, FrictionMethod::Code},
                              ModeRow{"MediumHighLowSource", 3, 0.006, FrictionMethod::Program}}) {
    for (const ZeroFlowCase& network : kZeroFlowCases) rows.push_back({mode, network});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroFlowNetworks, ::testing::ValuesIn(zeroFlowRows()), [](const auto& info) {
  return std::string(info.param.network.name) + "_" + info.param.mode.name;
});

// One medium-pressure pipe: the squares of the absolute pressures differ by
// the drop of the code's formula over the design length, and the velocity is
// divided by ten times the mean absolute pressure.
TEST(NetworkCheck, solvesMediumPressureOnTheSquaresOfAbsolutePressures) {
  NetworkBuilder b(3, 0.3);
  b.network.localLosses = 5.0;
  b.node("A", 600);
  b.section("1", "S", "A", 1000, 0, 100.0);
  const NetworkResult result = run(b.network, NetworkMode::Check);
  ASSERT_TRUE(result.converged);
  const double atm = 0.101325;
  const double start = 0.3 + atm;
  const double end = result.nodes[1].pressure + atm;
  const double re = closed::reynolds(600, 100);
  const double expected = closed::mediumHighPressureDrop(closed::smoothFriction(re), 600, 0.72, 1000 * 1.05 / 1.1, 100);
  EXPECT_NEAR(start * start - end * end, expected, 1e-13);
  const double velocity = 600 / (std::numbers::pi / 4 * 0.01 * 3600) / 10 / ((start + end) / 2);
  EXPECT_NEAR(result.sections[0].velocity, velocity, 1e-12);
  EXPECT_NEAR(result.sections[0].loss, 0.3 - result.nodes[1].pressure, 1e-15);
}

// A loop of unequal pipes: every node balances, every loop closes, and the
// flows split as the pipes' resistances say.
TEST(NetworkCheck, balancesALoopAndClosesIt) {
  NetworkBuilder b;
  b.node("A", 50).node("B", 80).node("C", 30);
  b.section("1", "S", "A", 200, 20, 150.0).section("2", "A", "B", 300, 0, 100.0);
  b.section("3", "S", "C", 150, 0, 125.0).section("4", "C", "B", 250, 10, 80.0);
  const NetworkResult result = run(b.network, NetworkMode::Check);
  ASSERT_TRUE(result.converged);
  EXPECT_LE(result.balance, 1e-9);
  // Into B: 80 + 0.55 * 10 of section 4; out of S: everything but the
  // share of section 1's path flow taken at S itself.
  EXPECT_NEAR(result.sections[1].flow + result.sections[3].flow, 80 + 0.55 * 10, 1e-9);
  EXPECT_NEAR(result.sections[0].flow + result.sections[2].flow, 50 + 80 + 30 + 0.55 * 20 + 10, 1e-9);
  ASSERT_EQ(result.loops.size(), 1u);
  EXPECT_NEAR(result.loops[0].misclosure, 0.0, 1e-9);
  const double around = result.sections[0].loss + result.sections[1].loss - result.sections[3].loss - result.sections[2].loss;
  EXPECT_NEAR(around, 0.0, 1e-9);
}

// A street grid, plain and overloaded: near the answer a step solves with the
// factor it already has, and the answer still balances every node and closes
// every loop.
TEST(NetworkCheck, aStepNearTheAnswerSolvesWithTheFactorItHas) {
  for (const double demand : {2.0, 200.0}) {
    constexpr int n = 12;
    NetworkBuilder b;
    auto id = [](int i, int j) { return i + j == 0 ? std::string("S") : std::to_string(i) + "_" + std::to_string(j); };
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (i + j > 0) b.node(id(i, j), demand);
      }
    }
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (j + 1 < n) b.section("h" + id(i, j), id(i, j), id(i, j + 1), 100, 0, 100.0);
        if (i + 1 < n) b.section("v" + id(i, j), id(i, j), id(i + 1, j), 100, 0, 100.0);
      }
    }
    const NetworkResult result = run(b.network, NetworkMode::Check);
    ASSERT_TRUE(result.converged) << demand;
    EXPECT_LT(result.factorisations, result.iterations) << demand;
    EXPECT_LE(result.balance, kBalanceTolerance) << demand;
    const double total = demand * (n * n - 1);
    EXPECT_NEAR(result.sections[0].flow + result.sections[1].flow, total, 1e-9 * total) << demand;
    for (const LoopResult& loop : result.loops) EXPECT_NEAR(loop.misclosure, 0.0, 1e-9 * 3000) << demand;
  }
}

// Two parallel pipes whose balance falls into the step of the friction factor
// at Re = 100000 (0.01779 by Blasius, 0.01797 above): no flow of the wide pipe
// satisfies both loss equations, so Newton's method flips it between the two
// formulas until its formula is held; the check then converges and names it.
TEST(NetworkCheck, holdsAFlowCaughtInTheStepOfTheFrictionFactor) {
  NetworkBuilder b;
  b.node("A", 838.28);
  b.section("wide", "S", "A", 100, 0, 200.0).section("narrow", "S", "A", 100, 0, 50.0);
  const NetworkResult result = run(b.network, NetworkMode::Check);
  EXPECT_TRUE(result.converged);
  EXPECT_GT(result.iterations, kHoldFrom);
  EXPECT_EQ(result.held, std::vector<int>{0});
  EXPECT_NEAR(result.sections[0].reynolds, 100000.0, 100.0);
  EXPECT_NEAR(result.sections[0].flow + result.sections[1].flow, 838.28, 1e-9);
  EXPECT_NEAR(result.loops[0].misclosure, 0.0, 1e-9);
  EXPECT_EQ(englishMessages(result).front(), "the flow settles where the friction regime changes, its formula held, in 'wide'");
}

}  // namespace
}  // namespace gaspipe::network::test
