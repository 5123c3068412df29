/*
 * Checks NetworkMode::Size on tree networks: how the permissible loss is shared out along the main
 * direction, which catalogue pipe each section gets, how given diameters and branches are handled,
 * how design flows are derived, and the medium-pressure case on squared absolute pressures.
 * Results are compared with the closed forms of FlowClosedForm.h, and in the low-pressure tests
 * each section counts as 1.1 times its given length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FlowClosedForm.h"
#include "NetworkFixture.h"
#include "network/DesignFlows.h"
#include "network/NetworkGraph.h"

namespace gaspipe::network::test {
namespace {

namespace closed = gaspipe::test::closed;

// The main direction of a street network: 250 + 150 + 300 + 150 + 280 m from
// the regulator, with a 200 m polyethylene branch at the first tee.
NetworkBuilder textbookTree() {
  // The five main sections a to e total 1130 m, and f is the 200 m polyethylene branch at node 1.
  // A node's second argument is its demand and a section's fifth its path flow, as the DesignFlow
  // rows use them; 0.73 is the density the closed-form drops below are given.
  NetworkBuilder b;
  b.network.permissibleLoss = 1200.0;
  b.network.density = 0.73;
  b.node("1").node("2").node("3", 40).node("4", 30).node("5", 25).node("6", 20);
  b.section("a", "S", "1", 250, 30).section("b", "1", "2", 150, 20).section("c", "2", "3", 300, 10);
  b.section("d", "3", "4", 150, 10).section("e", "4", "5", 280, 5);
  b.section("f", "1", "6", 200, 10, std::nullopt, flow::PipeMaterial::Polyethylene);
  return b;
}

TEST(NetworkSizing, spreadsWhatIsLeftOfThePermissibleLossOverTheRestOfTheMainDirection) {
  const Network network = textbookTree().network;
  const NetworkResult result = run(network, NetworkMode::Size);

  // Sections are indexed in the order they were added, so 0 to 4 are a to e and the branch f is
  // not part of the main direction.
  ASSERT_EQ(result.mainDirection, (std::vector<int>{0, 1, 2, 3, 4}));
  // 1200 Pa over 1.1 * 1130 m.
  EXPECT_NEAR(result.mainSpecificLoss, 1200.0 / (1.1 * 1130.0), 1e-12);
  // 1200 / 1243 is about 0.9654, which gives section a an allowance of about 0.965406 * 275 m, 275
  // being 1.1 * 250.
  EXPECT_NEAR(result.mainSpecificLoss, 0.965, 5e-4);
  EXPECT_NEAR(result.sections[0].allowance, 0.965406 * 275.0, 1e-3);
  // After the first section, what it left over the 1.1 * 880 = 968 m still ahead.
  const double secondR = result.sections[1].allowance / 165.0;
  // The second section's allowance divided by its 165 m (1.1 * 150) is its specific loss, and it
  // must equal what the first section left, spread over the 968 m still ahead.
  EXPECT_NEAR(secondR, (1200.0 - result.sections[0].loss) / 968.0, 1e-12);
  double used = 0.0;
  for (int s : result.mainDirection) used += result.sections[s].loss;
  // Taken together, the losses along the main direction must stay within the 1200 Pa, allowing
  // only for rounding.
  EXPECT_LE(used, 1200.0 + 1e-9);
  EXPECT_EQ(result.nodes[5].ok, true);
}

// Each sized pipe passes, and the catalogue's next smaller one of the same
// material would not: its drop (by the closed form) exceeds the section's
// share or its velocity the limit.
TEST(NetworkSizing, takesTheSmallestCataloguePipeThatPasses) {
  const Network network = textbookTree().network;
  const NetworkResult result = run(network, NetworkMode::Size);
  const flow::PipeCatalogue& catalogue = flow::PipeCatalogue::standard();
  for (std::size_t s = 0; s < network.sections.size(); ++s) {
    const SectionResult& section = result.sections[s];
    SCOPED_TRACE(network.sections[s].id);
    ASSERT_NE(section.pipe, nullptr);
    EXPECT_TRUE(section.ok);
    const double flow = std::fabs(section.flow);
    const double length = 1.1 * network.sections[s].length;
    const double re = closed::reynolds(flow, section.diameter);
    EXPECT_NEAR(section.reynolds, re, re * 1e-12);
    EXPECT_NEAR(section.loss, closed::lowPressureDrop(closed::smoothFriction(re), flow, 0.73, length, section.diameter),
                1e-9);
    const auto pipes = catalogue.pipes(network.sections[s].material);
    const auto at = std::find_if(pipes.begin(), pipes.end(), [&](const auto& p) { return &p == section.pipe; });
    ASSERT_NE(at, pipes.end());
    // The first pipe of its material has no smaller one to compare with.
    if (at == pipes.begin()) continue;
    const double smaller = (at - 1)->innerMm();
    const double smallerRe = closed::reynolds(flow, smaller);
    const double smallerDrop = closed::lowPressureDrop(closed::smoothFriction(smallerRe), flow, 0.73, length, smaller);
    // Mean velocity in m/s from a flow in m3/h through a bore given in mm: the flow divided by the
    // area in m2 and by 3600 seconds; 7 m/s is the limit the test compares it with.
    const double smallerVelocity = flow / (std::numbers::pi / 4 * std::pow(smaller / 1000, 2) * 3600);
    EXPECT_TRUE(smallerDrop > section.allowance || smallerVelocity > 7.0) << "a smaller pipe would do";
  }
}

TEST(NetworkSizing, keepsAGivenPipeAndSizesTheBranchFromThePressureAtItsTee) {
  NetworkBuilder b = textbookTree();
  b.network.sections[0].diameter = 200.0;
  const NetworkResult result = run(b.network, NetworkMode::Size);
  EXPECT_EQ(result.sections[0].diameter, 200.0);
  EXPECT_EQ(result.sections[0].pipe, nullptr) << "200 mm is no catalogue size";
  // The branch "f" starts from node 1 with what the main direction left there.
  const double atTee = result.nodes[1].pressure;
  // The branch's allowance is the pressure at node 1 less 1800 Pa (3000 - 1200); the expression
  // divides by 1.1 * 200 m for R and multiplies back to get the allowance.
  EXPECT_NEAR(result.sections[5].allowance, (atTee - (3000.0 - 1200.0)) / (1.1 * 200.0) * (1.1 * 200.0), 1e-9);
}

TEST(NetworkSizing, marksASectionNoPipeCanCarry) {
  NetworkBuilder b;
  // The demand is so large that even the largest steel pipe fails the 7 m/s limit.
  b.node("A", 200000);  // far beyond the largest pipe at 7 m/s
  b.section("1", "S", "A", 100);
  const NetworkResult result = run(b.network, NetworkMode::Size);
  EXPECT_FALSE(result.sections[0].ok);
  // When no pipe passes, the section still gets the last, and so largest, steel pipe of the
  // standard catalogue, and is marked not ok.
  EXPECT_EQ(result.sections[0].pipe, &flow::PipeCatalogue::standard().pipes(flow::PipeMaterial::Steel).back());
  const std::vector<std::string> messages = englishMessages(result);
  EXPECT_NE(std::find(messages.begin(), messages.end(), "section '1': no catalogue pipe passes, the largest is taken"),
            messages.end());
}

// pathFlow belongs to the section at the source; demandBeyond and pathFlowBeyond belong to the far
// node and section; transit and design are the expected flows for the section at the source.
struct DesignFlowRow {
  const char* name;
  double pathFlow;
  double demandBeyond;
  double pathFlowBeyond;
  double transit;
  double design;
};

class DesignFlow : public ::testing::TestWithParam<DesignFlowRow> {};

// alpha * path flow + everything taken beyond the section, seen from the source.
TEST_P(DesignFlow, isAlphaTimesPathFlowPlusTransit) {
  const DesignFlowRow& row = GetParam();
  NetworkBuilder b;
  b.node("A").node("B", row.demandBeyond);
  // Written from the far end inwards: the direction comes from the source.
  b.section("2", "B", "A", 100, row.pathFlowBeyond).section("1", "A", "S", 100, row.pathFlow);
  const auto graph = std::get<NetworkGraph>(NetworkGraph::build(b.network));
  const DesignFlows flows = DesignFlows::of(b.network, graph, SourceTree::of(graph));
  EXPECT_NEAR(flows.transit[1], row.transit, 1e-9);
  EXPECT_NEAR(flows.design[1], row.design, 1e-9);
  EXPECT_FALSE(flows.forward[1]);
  // The far section's design flow is 0.55 times its own path flow plus the demand at its end, with
  // nothing beyond it.
  EXPECT_NEAR(flows.design[0], 0.55 * row.pathFlowBeyond + row.demandBeyond, 1e-9);
}

// ConsumersOnly: transit is just the 90.12 demand, and 0.55 * 44.4 + 90.12 = 114.54.
// PathFlowBeyond: transit is 143.2 + 100 = 243.2, and 0.55 * 34.16 + 243.2 = 261.988.
INSTANTIATE_TEST_SUITE_P(Rows, DesignFlow,
                         ::testing::Values(DesignFlowRow{"ConsumersOnly", 44.4, 90.12, 0.0, 90.12, 114.54},
                                           DesignFlowRow{"PathFlowBeyond", 34.16, 143.2, 100.0, 243.2, 261.988}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NetworkSizing, sizesAMediumPressureTreeOnTheSquaresOfThePressures) {
  // The test takes 0.3 as the source gauge pressure in MPa and 0.18 MPa as the loss allowed, and
  // works in absolute pressures by adding one atmosphere, 0.101325 MPa.
  NetworkBuilder b(3, 0.3);
  b.node("A").node("B", 800).node("C", 300);
  b.section("1", "S", "A", 2000).section("2", "A", "B", 1500).section("3", "A", "C", 500);
  const NetworkResult result = run(b.network, NetworkMode::Size);
  const double atm = 0.101325;
  const double available = std::pow(0.3 + atm, 2) - std::pow(0.3 - 0.18 + atm, 2);
  // The available difference of squares is spread over the main direction S-A-B, 1.1 * (2000 +
  // 1500) m.
  EXPECT_NEAR(result.mainSpecificLoss, available / (1.1 * 3500), 1e-15);
  for (int s = 0; s < 3; ++s) {
    const SectionResult& section = result.sections[s];
    // Section 1 starts at the source, node 0, while sections 2 and 3 both start at A, node 1.
    const double start = result.nodes[b.network.sections[s].from == "S" ? 0 : 1].pressure;
    const double end = start - section.loss;
    const double squares = std::pow(start + atm, 2) - std::pow(end + atm, 2);
    const double re = closed::reynolds(section.flow, section.diameter);
    const double drop = closed::mediumHighPressureDrop(closed::smoothFriction(re), section.flow, 0.72,
                                                       b.network.sections[s].length, section.diameter);
    // At medium pressure, the drop in squared absolute pressure across each section must equal the
    // closed form's and stay within its allowance, and each end node must pass.
    EXPECT_NEAR(squares, drop, 1e-12) << s;
    EXPECT_LE(squares, section.allowance * (1 + 1e-12)) << s;
    EXPECT_TRUE(result.nodes[s + 1].ok);
  }
}

}  // namespace
}  // namespace gaspipe::network::test
