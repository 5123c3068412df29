/*
 * Checks how a network file is refused or run at the edges of its ranges. Rows build JSON from a
 * default one-pipe network (Parts), swapping one part at a time. They pass it to readNetworkJson
 * and, if that succeeds, to runNetwork, and compare the first error's text with the row. Edge rows
 * run in-range networks whose formulas give out: the converged flag, the messages other than the
 * main direction, and the ok flags of sections and nodes must match, with no rendering in either
 * language printing nan or inf. Further tests build networks in code past the reader's ranges,
 * give markNodes a hand-made result, and read node and section tables in CSV.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "NetworkFixture.h"
#include "network/NetworkCsvReader.h"
#include "network/NodePressureCheck.h"

namespace gaspipe::network::test {
namespace {

// A one-pipe network S - A - B whose parts a row replaces: the settings
// before "source", the source, and the sections.
struct Parts {
  // Spliced into the object right after "version", so it may hold several comma-separated keys
  // such as "category": 0, "density": 0; it defaults to low pressure, category 0.
  std::string head = R"("category": 0)";
  // 3000 Pa lies inside the low-pressure range of categories 0-2 (above 0, at most 5000 Pa).
  std::string source = R"({"node": "S", "pressure": 3000})";
  // S carries no demand; A and B draw 10 and 5 nm3/h.
  std::string nodes = R"([{"id": "S"}, {"id": "A", "demand": 10}, {"id": "B", "demand": 5}])";
  // Two sections, 1 from S to A and 2 from A to B, each with length and diameter, so the default
  // file reads and runs.
  std::string sections =
      R"([{"id": "1", "from": "S", "to": "A", "length": 100, "diameter": 50}, {"id": "2", "from": "A", "to": "B", "length": 80, "diameter": 50}])";

  // Each part must itself be valid JSON text (an object member list for head, a value for the
  // rest), since the parts are joined as they stand with no escaping.
  std::string json() const {
    return R"({"format": "gaspipe-network", "version": 1, )" + head + ", \"source\": " + source +
           ", \"nodes\": " + nodes + ", \"sections\": " + sections + "}";
  }
};

// Takes a pointer to a data member, so a row names the one part it replaces, for example
// with(&Parts::head, ...), and keeps the other three defaults.
Parts with(std::string Parts::*part, std::string text) {
  Parts parts;
  parts.*part = std::move(text);
  return parts;
}

// The first section S - A with these keys, the second as usual.
std::string oneSection(const std::string& keys) {
  // The keys follow a comma after "to": "A", so they must hold at least one key-value pair.
  // Section 2 stays the default pipe A - B.
  return R"([{"id": "1", "from": "S", "to": "A", )" + keys +
         R"(}, {"id": "2", "from": "A", "to": "B", "length": 80, "diameter": 50}])";
}

// Twenty-five sections to nodes no table lists, U0 ... U24.
std::string toUnknownNodes() {
  // Built by hand so that a separator comes before each entry but the first and the list ends
  // without a trailing comma; ids run "0" to "24", each ending at U0 to U24.
  std::string sections = "[";
  for (int i = 0; i < 25; ++i) {
    if (i > 0) sections += ", ";
    // No diameter is given, so the reader's first refusal is the unknown node rather than a
    // missing size.
    sections += R"({"id": ")" + std::to_string(i) + R"(", "from": "S", "to": "U)" + std::to_string(i) + R"(", "length": 10})";
  }
  return sections + "]";
}

struct FaultRow {
  const char* name;
  Parts parts;
  NetworkMode mode;
  std::string error;  // the refusal, place first; empty: the file runs
};

// Lets gtest print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

class FaultyNetwork : public ::testing::TestWithParam<FaultRow> {};

// Each number outside its physical range and each pressure that does not fit
// the category is refused as a fault of the file, named where it stands.
TEST_P(FaultyNetwork, isRefusedAtItsPlace) {
  const FaultRow& row = GetParam();
  // Stays empty when both reading and running succeed, which is what the rows with an empty error
  // expect.
  std::string outcome;
  auto read = readNetworkJson(row.parts.json());
  // A read error is taken first; the run is tried only once the file parsed, so each row meets
  // exactly one refusal.
  if (auto* error = std::get_if<NetworkError>(&read)) {
    outcome = error->text();
  } else {
    // std::get cannot throw here, since the variant was just found not to hold a NetworkError.
    auto ran = runNetwork(std::get<Network>(read), row.mode, flow::PipeCatalogue::standard(), false);
    if (auto* error = std::get_if<NetworkError>(&ran)) outcome = error->text();
  }
  EXPECT_EQ(outcome, row.error);
}

// Rule texts shared by rows of different places; the row adds the place, such as
// "/sections/0/length: ", in front.
constexpr const char* kLengthRule = "must be from 0.01 to 100000 m";
constexpr const char* kDiameterRule = "must be from 1 to 3000 mm";
constexpr const char* kFlowRule = "must be from 0 to 10000000 nm3/h";
// Density has a single place in the file, so its place is part of the rule.
constexpr const char* kDensityRule = "/density: must be from 0.01 to 10 kg/nm3";
// Both pressure rules carry their place, /source/pressure, because only the source has one.
const std::string kLowPressureRule = "/source/pressure: must be above 0 and at most 5000 Pa at low pressure (categories 0-2)";
const std::string kMediumPressureRule =
    "/source/pressure: must be above 0.005 and at most 1.2 MPa at medium/high pressure (category 3)";

// The first group reproduces reported networks; the later rows try each range at its bound and
// just past it. An empty error marks a value the reader and the run accept.
INSTANTIATE_TEST_SUITE_P(
    Rows, FaultyNetwork,
    ::testing::Values(
        // The issue's networks.
        FaultRow{"DenormalLength", with(&Parts::sections, oneSection(R"("length": 5e-324, "diameter": 50)")), NetworkMode::Check,
                 std::string("/sections/0/length: ") + kLengthRule},
        FaultRow{"SourcePressureOfADouble",
                 Parts{R"("category": 3)", R"({"node": "S", "pressure": 1.7e308})"}, NetworkMode::Size, kMediumPressureRule},
        FaultRow{"LowPressureLeftAtCategoryThree", with(&Parts::head, R"("category": 3)"), NetworkMode::Size,
                 kMediumPressureRule},
        FaultRow{"DefaultLossAboveTheSourcePressure", with(&Parts::source, R"({"node": "S", "pressure": 1000})"),
                 NetworkMode::Size,
                 "/permissible_loss: missing: the category's 1800 Pa is not below the source pressure, 1000 Pa"},
        FaultRow{"PipeOfAFemtometre", with(&Parts::sections, oneSection(R"("length": 10, "diameter": 1e-300)")),
                 NetworkMode::Size, std::string("/sections/0/diameter: ") + kDiameterRule},
        FaultRow{"NoSections", with(&Parts::sections, "[]"), NetworkMode::Size,
                 "/sections: nothing to calculate: the network has no sections"},
        FaultRow{"ManyUnknownNodes", with(&Parts::sections, toUnknownNodes()), NetworkMode::Size,
                 "/sections/0/to: unknown nodes 'U0', 'U1', 'U2', 'U3', 'U4', 'U5', 'U6', 'U7', 'U8', 'U9', 'U10', "
                 "'U11', 'U12', 'U13', 'U14', 'U15', 'U16', 'U17', 'U18', 'U19' and 5 more"},
        FaultRow{"UnknownSourceAndEnd",
                 Parts{R"("category": 0)", R"({"node": "X", "pressure": 3000})", R"([{"id": "S"}, {"id": "A"}])",
                       R"([{"id": "1", "from": "S", "to": "A", "length": 1}, {"id": "2", "from": "A", "to": "Y", "length": 1}, {"id": "3", "from": "Y", "to": "X", "length": 1}])"},
                 NetworkMode::Size, "/source/node: unknown nodes 'X', 'Y'"},
        // Each range at and past its bounds.
        FaultRow{"ShortestLength", with(&Parts::sections, oneSection(R"("length": 0.01)")), NetworkMode::Size, ""},
        FaultRow{"TooLong", with(&Parts::sections, oneSection(R"("length": 100000.5)")), NetworkMode::Size,
                 std::string("/sections/0/length: ") + kLengthRule},
        FaultRow{"WidestPipe", with(&Parts::sections, oneSection(R"("length": 10, "diameter": 3000)")), NetworkMode::Check, ""},
        FaultRow{"TooWide", with(&Parts::sections, oneSection(R"("length": 10, "diameter": 3000.001)")), NetworkMode::Check,
                 std::string("/sections/0/diameter: ") + kDiameterRule},
        FaultRow{"ThinnerThanAMillimetre", with(&Parts::sections, oneSection(R"("length": 10, "diameter": 0.9)")),
                 NetworkMode::Check, std::string("/sections/0/diameter: ") + kDiameterRule},
        FaultRow{"NoDensity", with(&Parts::head, R"("category": 0, "density": 0)"), NetworkMode::Size, kDensityRule},
        // A gas thinner than any makes drops that underflow to nothing.
        FaultRow{"ThinnerThanAnyGas", with(&Parts::head, R"("category": 0, "density": 1e-300)"), NetworkMode::Check,
                 kDensityRule},
        FaultRow{"LightestGas", with(&Parts::head, R"("category": 0, "density": 0.01)"), NetworkMode::Check, ""},
        FaultRow{"DenseAsALiquid", with(&Parts::head, R"("category": 0, "density": 10.5)"), NetworkMode::Size, kDensityRule},
        FaultRow{"HugeDemand", with(&Parts::nodes, R"([{"id": "S"}, {"id": "A", "demand": 1e8}, {"id": "B"}])"),
                 NetworkMode::Size, std::string("/nodes/1/demand: ") + kFlowRule},
        FaultRow{"NegativePathFlow", with(&Parts::sections, oneSection(R"("length": 10, "path_flow": -1)")), NetworkMode::Size,
                 std::string("/sections/0/path_flow: ") + kFlowRule},
        FaultRow{"AlphaAboveOne", with(&Parts::head, R"("category": 0, "alpha": 1.01)"), NetworkMode::Size,
                 "/alpha: must be from 0 to 1"},
        FaultRow{"LocalLossesOverAHundred", with(&Parts::head, R"("category": 0, "local_losses": 101)"), NetworkMode::Size,
                 "/local_losses: must be from 0 to 100 %"},
        FaultRow{"LowSourceAtItsTop", Parts{R"("category": 2)", R"({"node": "S", "pressure": 5000})"}, NetworkMode::Size, ""},
        FaultRow{"LowSourceOverItsTop", Parts{R"("category": 1)", R"({"node": "S", "pressure": 5000.5})"}, NetworkMode::Size,
                 kLowPressureRule},
        FaultRow{"ZeroSourcePressure", with(&Parts::source, R"({"node": "S", "pressure": 0})"), NetworkMode::Size,
                 "/source/pressure: must be above 0"},
        FaultRow{"MediumSourceAtItsFloor", Parts{R"("category": 3)", R"({"node": "S", "pressure": 0.005})"},
                 NetworkMode::Size, kMediumPressureRule},
        FaultRow{"MediumSourceAtItsTop", Parts{R"("category": 3)", R"({"node": "S", "pressure": 1.2})"}, NetworkMode::Size, ""},
        FaultRow{"LossAsLargeAsTheSource", with(&Parts::head, R"("category": 0, "permissible_loss": 3000)"),
                 NetworkMode::Size, "/permissible_loss: must be below the source pressure, 3000 Pa"},
        FaultRow{"ZeroLoss", with(&Parts::head, R"("category": 0, "permissible_loss": 0)"), NetworkMode::Size,
                 "/permissible_loss: must be above 0"},
        FaultRow{"MediumLossAboveTheSource",
                 Parts{R"("category": 3, "permissible_loss": 0.25)", R"({"node": "S", "pressure": 0.2})"}, NetworkMode::Size,
                 "/permissible_loss: must be below the source pressure, 0.2 MPa"}),
    [](const auto& info) { return std::string(info.param.name); });

// Networks whose every number is in its range, yet at the edges of them:
// what each gives. A run whose formula or pressure has no finite value
// names the section or node and the step and is no success (converged
// false: exit status 1); whatever else is said has finite numbers.
struct EdgeRow {
  const char* name;
  Parts parts;
  NetworkMode mode;
  bool converged;
  // The MainDirection entries are left out because they report the result rather than a fault, so
  // the rows can list only the failures.
  std::vector<std::string> messages;  // English, the main direction left out
  // One flag per section in file order. nodesOk likewise has one per node, S first, so three
  // entries for S, A and B.
  std::vector<bool> sectionsOk;
  std::vector<bool> nodesOk;
};

void PrintTo(const EdgeRow& row, std::ostream* out) { *out << row.name; }

class NetworkAtTheEdges : public ::testing::TestWithParam<EdgeRow> {};

// "nan", "inf" or "-nan" standing as a word, as printf writes them.
bool printsNotFinite(const std::string& text) {
  // A letter on either side cancels the match, so "infinite" or "finance" pass while "-nan", "NaN"
  // and "inf" alone are caught. std::regex::icase also catches upper case.
  return std::regex_search(text, std::regex("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)", std::regex::icase));
}

TEST_P(NetworkAtTheEdges, saysWhatFailedAndNeverPrintsNan) {
  const EdgeRow& row = GetParam();
  auto read = readNetworkJson(row.parts.json());
  // The streamed text is evaluated only when the assertion fails, so std::get reads the
  // NetworkError exactly when the variant holds one.
  ASSERT_TRUE(std::holds_alternative<Network>(read)) << std::get<NetworkError>(read).text();
  auto ran = runNetwork(std::get<Network>(read), row.mode, flow::PipeCatalogue::standard(), false);
  ASSERT_TRUE(std::holds_alternative<NetworkResult>(ran)) << std::get<NetworkError>(ran).text();
  const NetworkResult& result = std::get<NetworkResult>(ran);
  EXPECT_EQ(result.converged, row.converged);
  std::vector<std::string> messages;
  for (const NetworkMessage& message : result.messages) {
    // Every message is rendered in both languages, because a number that is not finite would show
    // in whichever text prints it.
    for (Language language : {Language::English, Language::Russian}) {
      EXPECT_FALSE(printsNotFinite(renderMessage(message, language))) << renderMessage(message, language);
    }
    // Compared in the row's order, so a change in the order of the messages fails the row.
    if (message.kind != MessageKind::MainDirection) messages.push_back(message.text());
  }
  EXPECT_EQ(messages, row.messages);
  std::vector<bool> sectionsOk, nodesOk;
  for (const SectionResult& section : result.sections) sectionsOk.push_back(section.ok);
  for (const NodeResult& node : result.nodes) nodesOk.push_back(node.ok);
  EXPECT_EQ(sectionsOk, row.sectionsOk);
  EXPECT_EQ(nodesOk, row.nodesOk);
}

// Two pipes S - A - B, each with these keys.
std::string twoSections(const std::string& first, const std::string& second) {
  // As with oneSection, each argument must hold at least one key, since a comma precedes it.
  return R"([{"id": "1", "from": "S", "to": "A", )" + first + R"(}, {"id": "2", "from": "A", "to": "B", )" + second + "}]";
}

// The aggregate takes the four texts in declaration order: head, source, nodes, sections.
Parts edge(std::string head, std::string source, std::string nodes, std::string sections) {
  return Parts{std::move(head), std::move(source), std::move(nodes), std::move(sections)};
}

// 0.3 MPa is inside the medium/high range of category 3; 3000 Pa below is inside the low range.
const std::string kMediumSource = R"({"node": "S", "pressure": 0.3})";
const std::string kLowSource = R"({"node": "S", "pressure": 3000})";

// Every row reads cleanly; each names which sections and nodes lose their ok flag and which
// messages say why. Rows with converged false exit with status 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, NetworkAtTheEdges,
    ::testing::Values(
        // More gas than the pipes can carry at medium pressure: the square of
        // the absolute pressure falls below zero, which no pressure gives.
        EdgeRow{"PressureGivesOutInTheCheck",
                edge(R"("category": 3)", kMediumSource, R"([{"id": "S"}, {"id": "A", "demand": 100000}, {"id": "B", "demand": 5}])",
                     twoSections(R"("length": 1000, "diameter": 50)", R"("length": 80, "diameter": 50)")),
                NetworkMode::Check, false, {"node 'A': the pressure gives out before it", "node 'B': the pressure gives out before it"}, {false, false}, {true, false, false}},
        EdgeRow{"TenMillionThroughAMillimetreInTheCheck",
                edge(R"("category": 3)", R"({"node": "S", "pressure": 1.2})",
                     R"([{"id": "S"}, {"id": "A", "demand": 1e7}, {"id": "B", "demand": 1}])",
                     twoSections(R"("length": 100000, "diameter": 1)", R"("length": 10, "diameter": 50)")),
                NetworkMode::Check, false, {"the node equations could not be solved", "node 'A': the pressure gives out before it", "node 'B': the pressure gives out before it"}, {false, false},
                {true, false, false}},
        // At low pressure the same flood loses a finite, absurd pressure; the
        // idle pipe beyond is 10^21 times as conductive, and the node
        // equations lose the millimetre pipe in the rounding.
        EdgeRow{"TenMillionThroughAMillimetreAtLowPressure",
                edge(R"("category": 0)", kLowSource, R"([{"id": "S"}, {"id": "A", "demand": 1e7}, {"id": "B"}])",
                     twoSections(R"("length": 100000, "diameter": 1)", R"("length": 10, "diameter": 50)")),
                NetworkMode::Check, false,
                {"the node equations could not be solved", "section '1': velocity 3.537e+09 m/s over the limit of 7 m/s",
                 "node 'A': pressure -1.25518e+18 Pa, below the lowest allowed 1200 Pa",
                 "node 'B': pressure -1.25518e+18 Pa, below the lowest allowed 1200 Pa"},
                {false, true}, {true, false, false}},
        // A demand of the smallest double: its Reynolds number rounds to 0,
        // and the code's laminar 64/Re has no value.
        EdgeRow{"SmallestDemandAtSizing",
                edge(R"("category": 0, "method": "code")", kLowSource, R"([{"id": "S"}, {"id": "A", "demand": 5e-324}, {"id": "B"}])",
                     twoSections(R"("length": 100)", R"("length": 80)")),
                NetworkMode::Size, false, {"section '1': the friction factor is not a finite number", "node 'A': the pressure gives out before it", "node 'B': the pressure gives out before it"},
                {false, false}, {true, false, false}},
        // The check takes flows that small as linear: no flow, no loss.
        EdgeRow{"SmallestDemandInTheCheck",
                edge(R"("category": 0, "method": "code")", kLowSource, R"([{"id": "S"}, {"id": "A", "demand": 5e-324}, {"id": "B"}])",
                     twoSections(R"("length": 100, "diameter": 50)", R"("length": 80, "diameter": 50)")),
                NetworkMode::Check, true, {}, {true, true}, {true, true, true}},
        EdgeRow{"ShortWideIdlePipe",
                edge(R"("category": 3, "density": 0.01)", kMediumSource, R"([{"id": "S"}, {"id": "A"}, {"id": "B"}])",
                     twoSections(R"("length": 0.01, "diameter": 3000)", R"("length": 0.01, "diameter": 1)")),
                NetworkMode::Check, true, {}, {true, true}, {true, true, true}},
        EdgeRow{"DensestGasLongestPipes",
                edge(R"("category": 3, "density": 10, "local_losses": 100)", R"({"node": "S", "pressure": 1.2})",
                     R"([{"id": "S"}, {"id": "A", "demand": 1e7}, {"id": "B", "demand": 1e7}])",
                     twoSections(R"("length": 100000, "diameter": 3000)", R"("length": 100000, "diameter": 3000)")),
                NetworkMode::Check, false, {"node 'A': the pressure gives out before it", "node 'B': the pressure gives out before it"}, {false, false}, {true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// A laid pipe whose formulas fail (a network made in code, past the
// reader's ranges) is named at sizing, and no node past it is ok.
TEST(FaultyNetwork, failingLaidPipeIsNamedAtSizingAndTheNodesPastItAreNotOk) {
  NetworkBuilder b;
  b.node("A", 10).node("B", 5).node("C", 5);
  // Section 2's diameter of 1e-300 mm is below the reader's 1 mm floor, which a builder does not
  // apply. Section 3 gives no diameter, so sizing chooses it.
  b.section("1", "S", "A", 100, 0, 50.0).section("2", "A", "B", 100, 0, 1e-300).section("3", "B", "C", 100);
  const NetworkResult result = run(b.network, NetworkMode::Size);

  // Node 0 is the source S. A, fed through the sound section 1, stays ok, while B and C behind
  // section 2 do not.
  EXPECT_TRUE(result.nodes[1].ok);
  EXPECT_FALSE(result.nodes[2].ok);
  EXPECT_FALSE(result.nodes[3].ok);
  // B's pressure is kept as NaN in the result, yet its message says the pressure gives out instead
  // of printing the number.
  EXPECT_TRUE(std::isnan(result.nodes[2].pressure));
  EXPECT_FALSE(result.sections[1].ok);
  const std::vector<std::string> expected{"section '2': the pressure drop is not a finite number",
                                          "node 'B': the pressure gives out before it",
                                          "node 'C': the pressure gives out before it"};
  std::vector<std::string> found;
  // Rendered in English with the MainDirection entries skipped, as in
  // saysWhatFailedAndNeverPrintsNan.
  for (const auto& message : result.messages) {
    if (message.kind != MessageKind::MainDirection) found.push_back(renderMessage(message, Language::English));
  }
  EXPECT_EQ(found, expected);
}

// A loss law without a slope ends the check unconverged, naming the
// section, and no message prints a number that is not finite.
TEST(FaultyNetwork, notFiniteInTheCheckIsNamedAndNotConverged) {
  // Category 3 at a 0.3 MPa source, so the losses are worked on squares of absolute pressures in
  // MPa.
  NetworkBuilder b(3, 0.3);
  b.network.density = 1e-300;  // within the range, yet the loss of these pipes underflows to 0
  b.node("A", 10);
  b.section("1", "S", "A", 100, 0, 3000.0).section("2", "S", "A", 100, 0, 3000.0);
  const NetworkResult result = run(b.network, NetworkMode::Check);
  // With a loss that does not grow with the flow, Newton's method has no slope to step on, so the
  // check stops unconverged instead of dividing by zero.
  EXPECT_FALSE(result.converged);
  ASSERT_FALSE(result.messages.empty());
  const std::vector<std::string> english = englishMessages(result);
  EXPECT_EQ(english[0],
            "section '1': the pressure drop at 25446.9 nm3/h is too small for a number and taken as 0, so the loss does "
            "not grow with the flow");
  for (const auto& message : english) {
    EXPECT_EQ(message.find("nan"), std::string::npos) << message;
    EXPECT_EQ(message.find("inf"), std::string::npos) << message;
  }
}

// A node below the atmosphere is never ok, even where the settings (made in
// code, past the check of the pressures) would allow it.
TEST(FaultyNetwork, nodeBelowZeroGaugeIsNeverOk) {
  // The lowest allowed pressure would be the source minus the permissible loss: 1000 - 1800 = -800
  // Pa. The message below shows markNodes raising that floor to 0 Pa.
  Network network = NetworkBuilder(0, 1000.0).node("A").network;  // the default 1800 Pa loss: lowest -800 Pa
  NetworkResult result;
  // Each entry is a pressure followed by its ok flag. Both start true, so a false flag afterwards
  // can only come from markNodes.
  result.nodes = {{1000.0, true}, {-541.6, true}};
  markNodes(network, result);
  EXPECT_TRUE(result.nodes[0].ok);
  EXPECT_FALSE(result.nodes[1].ok);
  // -541.6 Pa lies above the -800 Pa the settings allow, yet below 0 Pa, so only the atmospheric
  // floor refuses it.
  EXPECT_EQ(englishMessages(result), std::vector<std::string>{"node 'A': pressure -541.6 Pa, below the lowest allowed 0 Pa"});
}

struct CsvReadRow {
  const char* name;
  const char* csv;
  // Left empty in rows whose table is refused, since the test returns before comparing ids.
  std::vector<std::string> ids;  // the nodes read, when the table is good
  std::string error;
};

void PrintTo(const CsvReadRow& row, std::ostream* out) { *out << row.name; }

class CsvReading : public ::testing::TestWithParam<CsvReadRow> {};

TEST_P(CsvReading, readsWhatASpreadsheetWrites) {
  const CsvReadRow& row = GetParam();
  std::vector<NetworkNode> nodes;
  // The file name passed here starts every error text, followed by the line and, where known, the
  // column.
  const auto error = readNodesCsv(row.csv, "n.csv", nodes);
  // A missing error compares as the empty string, which is what the rows that read cleanly expect.
  EXPECT_EQ(error ? error->text() : "", row.error);
  if (error) return;
  std::vector<std::string> ids;
  for (const auto& node : nodes) ids.push_back(node.id);
  EXPECT_EQ(ids, row.ids);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CsvReading,
    ::testing::Values(
        CsvReadRow{"BlankLinesBeforeTheHeader", "\n  \r\n\nid;demand\nA;1,5\n", {"A"}, ""},
        CsvReadRow{"CarriageReturnsOnly", "id,demand\rA,1\rB,2\r", {"A", "B"}, ""},
        CsvReadRow{"CarriageReturnInAQuotedCell", "id,demand\r\"A\rB\",1\rC,2\r", {"A\rB", "C"}, ""},
        CsvReadRow{"BlanksAfterAQuotedCell", "id,demand\n\"A\"  ,1\n \"B, C\"\t,2\n", {"A", "B, C"}, ""},
        CsvReadRow{"QuotedBlanksKept", "id,demand\n\" A \" ,1\n", {" A "}, ""},
        CsvReadRow{"PlaceAtInfinity", "id,x\nA,inf\n", {}, "n.csv line 2, column x: 'inf' is not a finite number"},
        CsvReadRow{"NoIdWithCommas", "name,demand\nA,1\n", {}, "n.csv line 1: no column \"id\" in the header read as separated by commas"},
        CsvReadRow{"NoIdWithSemicolons", "\n\nnode;demand\nA;1\n", {},
                   "n.csv line 3: no column \"id\" in the header read as separated by semicolons"},
        CsvReadRow{"LineNumbersAfterCarriageReturns", "id,demand\rA,1\r\rB,-2\r", {},
                   "n.csv line 4, column demand: must be from 0 to 10000000 nm3/h"}),
    [](const auto& info) { return std::string(info.param.name); });

// The tables' numbers have the file's ranges.
TEST(CsvReading, refusesTheNumbersTheFileRefuses) {
  std::vector<NetworkSection> sections;
  // Semicolons separate these cells, so 3000,5 reads as 3000.5 mm, just above the 3000 mm bound
  // the JSON reader also applies.
  const auto error = readSectionsCsv("id;from;to;length;diameter\n1;S;A;100;3000,5\n", "s.csv", sections);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->text(), std::string("s.csv line 2, column diameter: ") + kDiameterRule);
  // Cleared so that the second read starts from an empty list.
  sections.clear();
  // 1e6 m is ten times the 100000 m bound of the JSON lengths.
  const auto tooLong = readSectionsCsv("id,from,to,length\n1,S,A,1e6\n", "s.csv", sections);
  ASSERT_TRUE(tooLong);
  EXPECT_EQ(tooLong->text(), std::string("s.csv line 2, column length: ") + kLengthRule);
}

}  // namespace
}  // namespace gaspipe::network::test
