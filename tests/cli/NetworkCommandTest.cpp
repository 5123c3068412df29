#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "MemoryFileWriter.h"
#include "cli/Cli.h"
#include "ui/PlatformServices.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe::cli {
namespace {

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

CommandRun network(std::vector<std::string> args, const std::string& input) {
  args.insert(args.begin(), "network");
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  RecordingShellOpener shell;
  test::MemoryFileWriter files;
  files.succeeds = false;
  const auto status = runCommandLine(args, {in, out, err, shell, files});
  return {status.value_or(-1), out.str(), err.str()};
}

// A tee with a polyethylene branch, no pipes given.
const std::string kTree = R"({"format": "gaspipe-network", "version": 1, "category": 0, "method": "program",
  "density": 0.73, "alpha": 0.55, "local_losses": 10, "source": {"node": "ГРП", "pressure": 3000},
  "permissible_loss": 1800, "nodes": [{"id": "ГРП", "demand": 0}, {"id": "У1", "demand": 12.5}, {"id": "У2", "demand": 30}],
  "sections": [{"id": "1", "from": "ГРП", "to": "У1", "length": 150, "path_flow": 44.4, "material": "steel"},
               {"id": "2", "from": "У1", "to": "У2", "length": 90, "material": "polyethylene"}]})";

// A gas so thin (above 0, as the density may be) that the loss of a wide
// medium-pressure pipe underflows to 0 and the check's loss law has no slope.
const std::string kNoSolution = R"({"format": "gaspipe-network", "version": 1, "category": 3, "density": 1e-300,
  "source": {"node": "S", "pressure": 0.3}, "nodes": [{"id": "S"}, {"id": "A", "demand": 10}],
  "sections": [{"id": "1", "from": "S", "to": "A", "length": 100, "diameter": 3000},
               {"id": "2", "from": "S", "to": "A", "length": 100, "diameter": 3000}]})";

// A file with a piece replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(NetworkCommand, printsTheSizedNetworkAsJson) {
  const CommandRun run = network({"-", "--size", "--json"}, kTree);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["mode"], "size");
  EXPECT_EQ(json["nodes"][1]["id"], "У1");
  EXPECT_TRUE(json["nodes"][2]["pressure"].is_number());
  const auto& first = json["sections"][0];
  for (const char* key : {"id", "flow", "diameter", "pipe", "velocity", "reynolds", "friction", "loss", "ok"}) {
    EXPECT_TRUE(first.contains(key)) << key;
  }
  EXPECT_DOUBLE_EQ(first["flow"].get<double>(), 0.55 * 44.4 + 12.5 + 30);
  EXPECT_EQ(json["sections"][1]["pipe"].get<std::string>().find("SDR 11") != std::string::npos, true);
  EXPECT_EQ(json["main_direction"], nlohmann::json::array({"1", "2"}));
  EXPECT_TRUE(json["messages"].is_array());
}

TEST(NetworkCommand, addsEachSectionsStepsWithTrail) {
  const CommandRun run = network({"-", "--json", "--trail", "--method", "code"}, kTree);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto trail = nlohmann::json::parse(run.out)["sections"][0]["trail"];
  ASSERT_TRUE(trail.is_array());
  EXPECT_EQ(trail[0]["method"], "code");
  std::vector<std::string> steps;
  for (const auto& step : trail) {
    if (step["kind"] == "formula") steps.push_back(step["step"]);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"Число Рейнольдса", "Коэффициент гидравлического трения",
                                             "Падение давления на расчетной длине", "Скорость газа"}));
}

TEST(NetworkCommand, writesTheSectionsAndNodesTablesAsCsv) {
  const CommandRun run = network({"-", "--csv"}, kTree);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("id,from,to,flow,diameter,pipe,velocity,reynolds,friction,loss,ok\n1,ГРП,У1,", 0), 0u);
  EXPECT_NE(run.out.find("\n\nid,pressure,ok\nГРП,3000,1\n"), std::string::npos);
}

TEST(NetworkCommand, exitsWithOneWhenTheCheckDoesNotConverge) {
  const CommandRun run = network({"-", "--json"}, kNoSolution);
  EXPECT_EQ(run.status, 1);
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["mode"], "check");
  EXPECT_EQ(json["converged"], false);
  const std::string message = json["messages"][0];
  EXPECT_EQ(message, "section '1': its loss or the slope of its loss law is not a finite number at iteration 1");
}

// The tables named by the network file are read from beside it.
TEST(NetworkCommand, readsTheCsvTablesBesideTheNetworkFile) {
  const auto folder = std::filesystem::temp_directory_path() / ("gaspipe-network-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto write = [&folder](const char* name, const std::string& text) { std::ofstream(folder / name) << text; };
  write("net.json", R"({"format": "gaspipe-network", "version": 1, "category": 0, "source": {"node": "S", "pressure": 3000},
                       "nodes": "nodes.csv", "sections": "sections.csv"})");
  write("nodes.csv", "id;demand\nS;\nA;12,5\n");
  write("sections.csv", "id;from;to;length;path_flow\n1;S;A;150;44,4\n");
  const CommandRun good = network({(folder / "net.json").string(), "--json"}, "");
  write("sections.csv", "id;from;to;length\n1;S;A;-1\n");
  const CommandRun bad = network({(folder / "net.json").string(), "--json"}, "");
  std::filesystem::remove_all(folder);

  ASSERT_EQ(good.status, 0) << good.err;
  EXPECT_DOUBLE_EQ(nlohmann::json::parse(good.out)["sections"][0]["flow"].get<double>(), 12.5 + 0.55 * 44.4);
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find(": sections.csv line 2, column length: must be from 0.01 to 100000 m\n"), std::string::npos) << bad.err;
}

struct BadRunRow {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string err;
};

class NetworkCommandRefuses : public ::testing::TestWithParam<BadRunRow> {};

// A bad file or usage: exit status 2, the reason on standard error and nothing else.
TEST_P(NetworkCommandRefuses, withStatusTwoAndOnlyAMessage) {
  const CommandRun run = network(GetParam().args, GetParam().input);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.substr(0, GetParam().err.size()), GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NetworkCommandRefuses,
    ::testing::Values(
        BadRunRow{"NoFile", {}, "", "gaspipe network: a FILE (or - for standard input) is required\n"},
        BadRunRow{"MissingFile", {"/nonexistent/net.json"}, "",
                  "gaspipe network: /nonexistent/net.json: cannot read: No such file or directory\n"},
        BadRunRow{"UnreadableCatalogue", {"-", "--catalogue", "/nonexistent/pipes.csv"}, kTree,
                  "gaspipe network: /nonexistent/pipes.csv: cannot read the catalogue: No such file or directory\n"},
        BadRunRow{"BadValue", {"-"}, R"({"format": "gaspipe-network", "version": 1, "category": 0, "density": -1})",
                  "gaspipe network: standard input: /density: must be above 0 and at most 10 kg/nm3\n"},
        BadRunRow{"DenormalLength", {"-"}, replaced(kTree, R"("length": 150)", R"("length": 5e-324)"),
                  "gaspipe network: standard input: /sections/0/length: must be from 0.01 to 100000 m\n"},
        BadRunRow{"LowPressureAtCategoryThree", {"-", "--size"},
                  replaced(kTree, R"("category": 0)", R"("category": 3)"),
                  "gaspipe network: standard input: /source/pressure: must be above 0.005 and at most 1.2 MPa at "
                  "medium/high pressure (category 3)\n"},
        BadRunRow{"DefaultLossOverTheSource", {"-", "--size"},
                  replaced(replaced(kTree, R"("pressure": 3000})", R"("pressure": 1000})"), R"("permissible_loss": 1800,)", ""),
                  "gaspipe network: standard input: /permissible_loss: missing: the category's 1800 Pa is not below the "
                  "source pressure, 1000 Pa\n"},
        BadRunRow{"NoSections", {"-", "--size"},
                  R"({"format": "gaspipe-network", "version": 1, "category": 0, "source": {"node": "S", "pressure": 3000},
                      "nodes": [{"id": "S"}], "sections": []})",
                  "gaspipe network: standard input: /sections: nothing to calculate: the network has no sections\n"},
        BadRunRow{"CheckWithoutPipes", {"-", "--check"}, kTree,
                  "gaspipe network: standard input: /sections/0/diameter: missing: checking needs every pipe's diameter\n"},
        BadRunRow{"BothModes", {"-", "--size", "--check"}, kTree, "gaspipe network: --size and --check exclude each other\n"},
        BadRunRow{"UnknownMethod", {"-", "--method", "fast"}, kTree, "gaspipe network: --method needs program or code\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe::cli
