/*
 * Exercises the `gaspipe network` subcommand through runCommandLine, using in-memory standard
 * streams, a RecordingShellOpener and a MemoryFileWriter. Network files are given as JSON text on
 * standard input or as files in a temporary folder. The tests cover sizing and checking, JSON, CSV
 * and readable output, per-section trails, and language choice by --lang or the locale. They also
 * check CSV cells a spreadsheet would run as formulas, and --save feeding sized diameters into a
 * later check. Exit status is 0 on success and 1 when a calculation fails or a file cannot be
 * written. It is 2, with only a message on standard error, for a bad file or bad usage.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <filesystem>
#include <fstream>
#include <cctype>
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

// Runs `gaspipe network` with args; locale stands for the environment's LANG.
CommandRun network(std::vector<std::string> args, const std::string& input, std::string_view locale = "") {
  // The subcommand word goes ahead of the test's own arguments, as it would follow the program
  // name.
  args.insert(args.begin(), "network");
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  RecordingShellOpener shell;
  test::MemoryFileWriter files;
  // Every write through this writer fails; savesTheSizedDiametersReadyForACheck builds its own
  // runner to choose its writers.
  files.succeeds = false;
  const auto status = runCommandLine(args, {in, out, err, shell, files, locale});
  // -1 marks a run that returned no status, which none of these tests expects.
  return {status.value_or(-1), out.str(), err.str()};
}

// A tee with a polyethylene branch, no pipes given.
const std::string kTree = R"({"format": "gaspipe-network", "version": 1, "category": 0, "method": "program",
  "density": 0.73, "alpha": 0.55, "local_losses": 10, "source": {"node": "ГРП", "pressure": 3000},
  "permissible_loss": 1800, "nodes": [{"id": "ГРП", "demand": 0}, {"id": "У1", "demand": 12.5}, {"id": "У2", "demand": 30}],
  "sections": [{"id": "1", "from": "ГРП", "to": "У1", "length": 150, "path_flow": 44.4, "material": "steel"},
               {"id": "2", "from": "У1", "to": "У2", "length": 90, "material": "polyethylene"}]})";

// A gas so thin (above 0, as the density may be), a flow so small and a
// pipe so wide and short that the pressure drop underflows to 0 and the
// check's slope of the loss law fails.
// More gas than the pipe carries at medium pressure: the square of the
// absolute pressure at A falls below zero, which no pressure gives.
const std::string kNoSolution = R"({"format": "gaspipe-network", "version": 1, "category": 3,
  "source": {"node": "S", "pressure": 0.3}, "nodes": [{"id": "S"}, {"id": "A", "demand": 100000}],
  "sections": [{"id": "1", "from": "S", "to": "A", "length": 1000, "diameter": 50}]})";

// A demand of the smallest double: the sizing's friction factor has no value.
const std::string kSizingFails = R"({"format": "gaspipe-network", "version": 1, "category": 0, "method": "code",
  "source": {"node": "S", "pressure": 3000}, "nodes": [{"id": "S"}, {"id": "A", "demand": 5e-324}],
  "sections": [{"id": "1", "from": "S", "to": "A", "length": 100}]})";

// A file with a piece replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced. Text without the piece comes back unchanged, so a
  // misspelt piece leaves kTree as it was and the case checks kTree's own outcome.
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(NetworkCommand, printsTheSizedNetworkAsJson) {
  // "-" makes the command read the network from standard input.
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
  // Section 1 takes alpha times its own path flow plus both downstream demands: 0.55 × 44.4 + 12.5
  // + 30 = 66.92.
  EXPECT_DOUBLE_EQ(first["flow"].get<double>(), 0.55 * 44.4 + 12.5 + 30);
  // The polyethylene branch gets a pipe whose name contains SDR 11.
  EXPECT_EQ(json["sections"][1]["pipe"].get<std::string>().find("SDR 11") != std::string::npos, true);
  // The main direction is listed as section ids from the source outward.
  EXPECT_EQ(json["main_direction"], nlohmann::json::array({"1", "2"}));
  EXPECT_TRUE(json["messages"].is_array());
}

TEST(NetworkCommand, addsEachSectionsStepsWithTrail) {
  const CommandRun run = network({"-", "--json", "--trail", "--method", "code"}, kTree);
  ASSERT_EQ(run.status, 0) << run.err;
  // The trail is attached to each section; only the first section's trail is examined.
  const auto trail = nlohmann::json::parse(run.out)["sections"][0]["trail"];
  ASSERT_TRUE(trail.is_array());
  EXPECT_EQ(trail[0]["method"], "code");
  std::vector<std::string> steps;
  for (const auto& step : trail) {
    // Only formula steps are kept, by their step names, so message or regime steps between them do
    // not affect the comparison.
    if (step["kind"] == "formula") steps.push_back(step["step"]);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"Число Рейнольдса", "Коэффициент гидравлического трения",
                                             "Падение давления на расчетной длине", "Скорость газа"}));
}

TEST(NetworkCommand, writesTheSectionsAndNodesTablesAsCsv) {
  const CommandRun run = network({"-", "--csv"}, kTree);
  ASSERT_EQ(run.status, 0) << run.err;
  // The sections table comes first, header and then section 1's row. A blank line separates it
  // from the nodes table, where the source shows its 3000 Pa and 1 for ok.
  EXPECT_EQ(run.out.rfind("id,from,to,flow,diameter,pipe,velocity,reynolds,friction,loss,ok\n1,ГРП,У1,", 0), 0u);
  EXPECT_NE(run.out.find("\n\nid,pressure,ok\nГРП,3000,1\n"), std::string::npos);
}

TEST(NetworkCommand, exitsWithOneWhenTheCheckDoesNotConverge) {
  // A demand of 100000 through a 50 mm pipe at 0.3 source pressure in category 3 has no solution.
  // The run still prints its JSON, then exits with 1.
  const CommandRun run = network({"-", "--json"}, kNoSolution);
  EXPECT_EQ(run.status, 1);
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["mode"], "check");
  EXPECT_EQ(json["converged"], false);
  EXPECT_EQ(json["sections"][0]["ok"], false);
  EXPECT_EQ(json["messages"][0], "node 'A': the pressure gives out before it") << json["messages"];
  // Values the calculation could not give are written as JSON null rather than as numbers.
  EXPECT_TRUE(json["nodes"][1]["pressure"].is_null());
  EXPECT_TRUE(json["sections"][0]["velocity"].is_null());
}

TEST(NetworkCommand, exitsWithOneWhenASizingFormulaHasNoValue) {
  // The demand of 5e-324 is refused neither by the JSON reader nor by the range check, and reaches
  // the sizing.
  const CommandRun json = network({"-", "--json", "--lang", "en"}, kSizingFails);
  EXPECT_EQ(json.status, 1);
  const auto result = nlohmann::json::parse(json.out);
  EXPECT_EQ(result["mode"], "size");
  EXPECT_EQ(result["converged"], false);
  EXPECT_EQ(result["sections"][0]["ok"], false);
  EXPECT_EQ(result["nodes"][1]["ok"], false);
  EXPECT_EQ(result["messages"][1], "section '1': the friction factor is not a finite number") << result["messages"];
  // The readable output says it too, with no number printed as "nan".
  const CommandRun text = network({"-", "--lang", "en"}, kSizingFails);
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.out.rfind("Sizing: NOT done, a formula gave no value\n", 0), 0u) << text.out;
  // The readable line prints the demand with six significant digits as 4.94066e-324. Each value
  // the formulas could not give prints as '-'.
  EXPECT_NE(text.out.find("  1: Q = 4.94066e-324, d = 1192 (1220×14), v = 0, Re = -, lambda = -, loss = -  FAILS\n"),
            std::string::npos)
      << text.out;
  EXPECT_EQ(text.out.find("nan"), std::string::npos) << text.out;
}

// The tables named by the network file are read from beside it.
TEST(NetworkCommand, readsTheCsvTablesBesideTheNetworkFile) {
  // The folder name carries the process id, so separate processes get separate folders. It is
  // removed before any assertion, so a failing ASSERT cannot return early and leave it behind.
  const auto folder = std::filesystem::temp_directory_path() / ("gaspipe-network-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The temporary ofstream flushes and closes at the end of the statement, so each file is
  // complete before a run reads it.
  auto write = [&folder](const char* name, const std::string& text) { std::ofstream(folder / name) << text; };
  // The network file names its tables by bare file names, which the command looks for beside it.
  write("net.json", R"({"format": "gaspipe-network", "version": 1, "category": 0, "source": {"node": "S", "pressure": 3000},
                       "nodes": "nodes.csv", "sections": "sections.csv"})");
  // The tables use semicolons and decimal commas: 12,5 reads as 12.5 and 44,4 as 44.4, and S's
  // empty demand cell is accepted.
  write("nodes.csv", "id;demand\nS;\nA;12,5\n");
  write("sections.csv", "id;from;to;length;path_flow\n1;S;A;150;44,4\n");
  const CommandRun good = network({(folder / "net.json").string(), "--json"}, "");
  // The rewritten table gives a length of -1, so the second run must be refused.
  write("sections.csv", "id;from;to;length\n1;S;A;-1\n");
  const CommandRun bad = network({(folder / "net.json").string(), "--json"}, "");
  std::filesystem::remove_all(folder);

  ASSERT_EQ(good.status, 0) << good.err;
  // Section 1 carries A's demand plus alpha times its path flow: 12.5 + 0.55 × 44.4 = 36.92.
  EXPECT_DOUBLE_EQ(nlohmann::json::parse(good.out)["sections"][0]["flow"].get<double>(), 12.5 + 0.55 * 44.4);
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find(": sections.csv line 2, column length: must be from 0.01 to 100000 m\n"), std::string::npos) << bad.err;
}

// Sizing a tree whose second node lies below the lowest allowed pressure:
// the main direction and the node's message in each language.
const std::string kShortOfPressure = R"({"format": "gaspipe-network", "version": 1, "category": 0,
  "source": {"node": "ГРП", "pressure": 3000}, "permissible_loss": 100,
  "nodes": [{"id": "ГРП"}, {"id": "У1", "demand": 400}],
  "sections": [{"id": "1", "from": "ГРП", "to": "У1", "length": 100.5, "diameter": 50}]})";

TEST(NetworkCommand, givesItsMessagesInTheLanguageAskedFor) {
  // English is asked for under a Russian locale and Russian under an empty one, so --lang alone
  // decides the language.
  const CommandRun en = network({"-", "--size", "--json", "--lang", "en"}, kShortOfPressure, "ru_RU.UTF-8");
  const CommandRun ru = network({"-", "--size", "--json", "--lang", "ru"}, kShortOfPressure);
  ASSERT_EQ(en.status, 0) << en.err;
  ASSERT_EQ(ru.status, 0) << ru.err;
  const auto enJson = nlohmann::json::parse(en.out);
  const auto ruJson = nlohmann::json::parse(ru.out);
  ASSERT_EQ(enJson["messages"].size(), 2u) << en.out;
  ASSERT_EQ(ruJson["messages"].size(), 2u) << ru.out;
  const std::string r = enJson["specific_loss"].dump();
  // English writes the length with a point and m. Russian writes 100,5 with a decimal comma and м.
  EXPECT_EQ(enJson["messages"][0].get<std::string>().rfind("main direction: 'ГРП' - 'У1', 100.5 m, R = ", 0), 0u);
  EXPECT_EQ(ruJson["messages"][0].get<std::string>().rfind("основное направление: 'ГРП' - 'У1', 100,5 м, R = ", 0), 0u);
  EXPECT_NE(ruJson["messages"][0].get<std::string>().find(" Па/м"), std::string::npos);
  EXPECT_EQ(enJson["messages"][1].get<std::string>().rfind("node 'У1': pressure ", 0), 0u);
  EXPECT_NE(enJson["messages"][1].get<std::string>().find(" Pa, below the lowest allowed 2900 Pa"), std::string::npos);
  EXPECT_EQ(ruJson["messages"][1].get<std::string>().rfind("узел 'У1': давление ", 0), 0u);
  EXPECT_NE(ruJson["messages"][1].get<std::string>().find(" Па ниже наименьшего допустимого 2900 Па"), std::string::npos);
  // Apart from the messages the two outputs are the same.
  auto withoutMessages = [](nlohmann::json json) {
    json.erase("messages");
    return json;
  };
  // Numbers in the JSON are not localised, so removing the messages must leave both outputs equal.
  EXPECT_EQ(withoutMessages(enJson), withoutMessages(ruJson));
}

TEST(NetworkCommand, takesItsLanguageFromTheLocaleUnlessAsked) {
  const std::vector<std::string> args = {"-", "--size"};
  // Without --lang the locale chooses: ru_RU gives Russian, while en_GB and an empty locale both
  // give English.
  const CommandRun russian = network(args, kShortOfPressure, "ru_RU.UTF-8");
  const CommandRun english = network(args, kShortOfPressure, "en_GB.UTF-8");
  const CommandRun unset = network(args, kShortOfPressure, "");
  // --lang ru wins over the C locale.
  const CommandRun asked = network({"-", "--size", "--lang", "ru"}, kShortOfPressure, "C");
  EXPECT_EQ(russian.out.rfind("Подбор диаметров\n  основное направление: 'ГРП' - 'У1', 100,5 м", 0), 0u) << russian.out;
  // The readable Russian text writes v, λ and the loss with decimal commas, while the pipe size
  // 57×3.5 keeps its point.
  EXPECT_NE(russian.out.find("Участки (расход нм³/ч, внутренний диаметр мм, скорость м/с, потеря Па):\n  1: Q = 400, d = 50 (57×3.5), v = 56,59, Re = 195310, λ = 0,0156676, потеря = 39976,7  НЕ ПРОХОДИТ\n"),
            std::string::npos)
      << russian.out;
  EXPECT_NE(russian.out.find("НИЖЕ НАИМЕНЬШЕГО ДОПУСТИМОГО"), std::string::npos) << russian.out;
  EXPECT_EQ(english.out.rfind("Sizing\n  main direction: 'ГРП' - 'У1', 100.5 m", 0), 0u) << english.out;
  EXPECT_NE(english.out.find("BELOW THE LOWEST ALLOWED"), std::string::npos) << english.out;
  // An unset locale falls back to English.
  EXPECT_EQ(unset.out, english.out);
  EXPECT_EQ(asked.out, russian.out);
}

// Ids a spreadsheet would run as formulas are written as texts; numbers,
// even negative ones, stay numbers.
TEST(NetworkCommand, writesNoCsvCellASpreadsheetWouldRun) {
  // Ids starting with =, @, + or - are written quoted, with an apostrophe put in front. A plain id
  // such as s2 is left bare, and the flow that follows stays a bare number.
  const std::string net = R"json({"format": "gaspipe-network", "version": 1, "category": 0,
    "source": {"node": "=1+2", "pressure": 3000},
    "nodes": [{"id": "=1+2"}, {"id": "-5", "demand": 10}, {"id": "@x", "demand": 5}, {"id": "+7", "demand": 1}],
    "sections": [{"id": "=HYPERLINK(\"x\",\"y\")", "from": "=1+2", "to": "-5", "length": 100, "diameter": 50},
                 {"id": "s2", "from": "@x", "to": "-5", "length": 80, "diameter": 50},
                 {"id": "+s3", "from": "-5", "to": "+7", "length": 50, "diameter": 25}]})json";
  const CommandRun run = network({"-", "--csv"}, net);
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 10u) << run.out;
  // Each row's text cells as written, then the flow, a plain number.
  const struct {
    std::size_t line;
    std::string texts;
    // For section rows this is the first character of the flow: s2's flow is negative and starts
    // with '-'. For node rows the next cell is the pressure, and this is its first digit.
    char flowSign;
  } rows[] = {
      {1, "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\",\"'=1+2\",\"'-5\",", '1'},
      {2, "s2,\"'@x\",\"'-5\",", '-'},
      {3, "\"'+s3\",\"'-5\",\"'+7\",", '1'},
      {6, "\"'=1+2\",", '3'},
      {7, "\"'-5\",", '2'},
      {8, "\"'@x\",", '2'},
      {9, "\"'+7\",", '2'},
  };
  for (const auto& row : rows) {
    const std::string& line = lines[row.line];
    // The row must start with exactly the expected text cells. The character after the checked one
    // must be a digit, a point, or the comma that ends a one-digit number.
    ASSERT_EQ(line.rfind(row.texts, 0), 0u) << line;
    ASSERT_GT(line.size(), row.texts.size() + 1) << line;
    EXPECT_EQ(line[row.texts.size()], row.flowSign) << line;
    const char next = line[row.texts.size() + 1];
    // isdigit takes its argument as unsigned char, since a negative char value is undefined for
    // it.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(next)) || next == '.' || next == ',') << line;
  }
  EXPECT_EQ(lines[5], "id,pressure,ok");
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
  // Only the start of standard error is compared with the expected message, so text after it does
  // not fail the case.
  const CommandRun run = network(GetParam().args, GetParam().input);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.substr(0, GetParam().err.size()), GetParam().err);
}

// Errors in inline JSON name the offending value by its path, such as /sections/0/length. The same
// kind of error in Russian names the sections table, the section's row counted from 1 and its
// column. The line break in IdWithALineBreak is printed as \n, so the message stays on one line.
INSTANTIATE_TEST_SUITE_P(
    Rows, NetworkCommandRefuses,
    ::testing::Values(
        BadRunRow{"NoFile", {}, "", "gaspipe network: a FILE (or - for standard input) is required\n"},
        BadRunRow{"MissingFile", {"/nonexistent/net.json"}, "",
                  "gaspipe network: /nonexistent/net.json: cannot read: No such file or directory\n"},
        BadRunRow{"UnreadableCatalogue", {"-", "--catalogue", "/nonexistent/pipes.csv"}, kTree,
                  "gaspipe network: /nonexistent/pipes.csv: cannot read the catalogue: No such file or directory\n"},
        BadRunRow{"BadValue", {"-"}, R"({"format": "gaspipe-network", "version": 1, "category": 0, "density": -1})",
                  "gaspipe network: standard input: /density: must be from 0.01 to 10 kg/nm3\n"},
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
        BadRunRow{"UnknownMethod", {"-", "--method", "fast"}, kTree, "gaspipe network: --method needs program or code\n"},
        BadRunRow{"UnknownLanguage", {"-", "--lang", "de"}, kTree, "gaspipe network: --lang needs ru or en\n"},
        BadRunRow{"MissingFileInRussian", {"/nonexistent/net.json", "--lang", "ru"}, "",
                  "gaspipe network: /nonexistent/net.json: не удаётся прочитать: No such file or directory\n"},
        BadRunRow{"BadValueInRussian", {"-", "--lang", "ru"},
                  R"({"format": "gaspipe-network", "version": 1, "category": 0, "source": {"node": "S", "pressure": 3000},
                      "nodes": [{"id": "S"}], "sections": [{"id": "1", "from": "S", "to": "A", "length": 0}]})",
                  "gaspipe network: стандартный ввод: участки, строка 1, столбец length: должно быть от 0,01 до 100000 м\n"},
        BadRunRow{"IdWithALineBreak", {"-"},
                  R"({"format": "gaspipe-network", "version": 1, "category": 0, "source": {"node": "S\nX", "pressure": 3000},
                      "nodes": [{"id": "S"}, {"id": "A"}], "sections": [{"id": "1", "from": "S", "to": "A", "length": 1}]})",
                  "gaspipe network: standard input: /source/node: unknown node 'S\\nX'\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// --save writes the sized network with its pipes as diameters: checked, it
// needs no diameter typed, and gives each section the pipe the sizing chose.
TEST(NetworkCommand, savesTheSizedDiametersReadyForACheck) {
  // This runner takes the writer from the caller, unlike network(), whose writes always fail; the
  // empty locale gives English.
  auto run = [](std::vector<std::string> args, const std::string& input, test::MemoryFileWriter& files) {
    args.insert(args.begin(), "network");
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    RecordingShellOpener shell;
    const auto status = runCommandLine(args, {in, out, err, shell, files, ""});
    return CommandRun{status.value_or(-1), out.str(), err.str()};
  };
  test::MemoryFileWriter files;
  const CommandRun sized = run({"-", "--size", "--json", "--save", "sized.json"}, kTree, files);
  ASSERT_EQ(sized.status, 0) << sized.err;
  // Exactly one file is written, at the path given to --save.
  ASSERT_EQ(files.paths, std::vector<std::string>{"sized.json"});
  const auto saved = nlohmann::json::parse(files.contents[0]);
  const auto sizing = nlohmann::json::parse(sized.out);
  ASSERT_EQ(saved["sections"].size(), 2u);
  for (std::size_t s = 0; s < 2; ++s) {
    // The saved diameter must match the one the sizing printed, within 1e-9.
    EXPECT_NEAR(saved["sections"][s]["diameter"].get<double>(), sizing["sections"][s]["diameter"].get<double>(), 1e-9);
  }
  // The file's own keys and words are kept.
  EXPECT_EQ(saved["sections"][1]["material"], "polyethylene");
  EXPECT_EQ(saved["permissible_loss"], 1800);

  test::MemoryFileWriter none;
  // The saved file is fed back on standard input with --check, which refuses any section without a
  // diameter. Each section must get the same pipe the sizing chose.
  const CommandRun checked = run({"-", "--check", "--json"}, files.contents[0], none);
  ASSERT_EQ(checked.status, 0) << checked.err;
  const auto check = nlohmann::json::parse(checked.out);
  for (std::size_t s = 0; s < 2; ++s) EXPECT_EQ(check["sections"][s]["pipe"], sizing["sections"][s]["pipe"]);

  test::MemoryFileWriter failing;
  // A failed write ends with status 1 and names the path on standard error.
  failing.succeeds = false;
  const CommandRun unwritten = run({"-", "--size", "--save", "/nowhere/sized.json"}, kTree, failing);
  EXPECT_EQ(unwritten.status, 1);
  EXPECT_NE(unwritten.err.find("/nowhere/sized.json"), std::string::npos) << unwritten.err;
  // --save with no FILE after it is a usage error: status 2 and a message naming the missing FILE.
  const CommandRun bare = run({"-", "--size", "--save"}, kTree, none);
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.err.rfind("gaspipe network: --save needs a FILE\n", 0), 0u) << bare.err;
}

}  // namespace
}  // namespace gaspipe::cli
