#include <gtest/gtest.h>

#include <string>

#include "NetworkFixture.h"
#include "network/NetworkCsvReader.h"
#include "network/NetworkJsonWriter.h"

namespace gaspipe::network::test {
namespace {

// A small valid document; rows below change one part of it.
std::string document(const std::string& source, const std::string& nodes, const std::string& sections,
                     const std::string& head = R"("format": "gaspipe-network", "version": 1, "category": 0)") {
  return "{" + head + ", \"source\": " + source + ", \"nodes\": " + nodes + ", \"sections\": " + sections + "}";
}
const std::string kSource = R"({"node": "S", "pressure": 3000})";
const std::string kNodes = R"([{"id": "S"}, {"id": "A", "demand": 10}, {"id": "B", "demand": 5}])";
const std::string kSections =
    R"([{"id": "1", "from": "S", "to": "A", "length": 100, "diameter": 50}, {"id": "2", "from": "A", "to": "B", "length": 80, "diameter": 50}])";

// What a file gives: the network's error, or "" when it runs.
std::string outcome(const std::string& json, NetworkMode mode) {
  auto read = readNetworkJson(json);
  if (auto* error = std::get_if<NetworkError>(&read)) return renderMessage(*error, Language::English);
  auto run = runNetwork(std::get<Network>(read), mode, flow::PipeCatalogue::standard(), false);
  if (auto* error = std::get_if<NetworkError>(&run)) return renderMessage(*error, Language::English);
  return "";
}

struct BadInputRow {
  const char* name;
  std::string json;
  NetworkMode mode;
  std::string error;
};

void PrintTo(const BadInputRow& row, std::ostream* out) { *out << row.name; }

class BadInput : public ::testing::TestWithParam<BadInputRow> {};

TEST_P(BadInput, isRefusedWithItsPlaceNamed) { EXPECT_EQ(outcome(GetParam().json, GetParam().mode), GetParam().error); }

std::string nested(int depth) {
  std::string deep;
  for (int i = 0; i < depth; ++i) deep += "[";
  for (int i = 0; i < depth; ++i) deep += "]";
  return deep;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BadInput,
    ::testing::Values(
        BadInputRow{"Valid", document(kSource, kNodes, kSections), NetworkMode::Check, ""},
        BadInputRow{"DuplicateNode", document(kSource, R"([{"id": "S"}, {"id": "A"}, {"id": "B"}, {"id": "A"}])", kSections),
                    NetworkMode::Check, "/nodes/3/id: duplicate id 'A', as /nodes/1"},
        BadInputRow{"DuplicateSection",
                    document(kSource, kNodes,
                             R"([{"id": "1", "from": "S", "to": "A", "length": 1}, {"id": "1", "from": "A", "to": "B", "length": 1}])"),
                    NetworkMode::Size, "/sections/1/id: duplicate id '1', as /sections/0"},
        BadInputRow{"UnknownNode",
                    document(kSource, kNodes,
                             R"([{"id": "1", "from": "S", "to": "A", "length": 1}, {"id": "2", "from": "A", "to": "Я", "length": 1}])"),
                    NetworkMode::Size, "/sections/1/to: unknown node 'Я'"},
        BadInputRow{"FromIsTo",
                    document(kSource, kNodes,
                             R"([{"id": "1", "from": "S", "to": "A", "length": 1}, {"id": "2", "from": "B", "to": "B", "length": 1}])"),
                    NetworkMode::Size, "/sections/1/to: the section starts and ends at 'B'"},
        BadInputRow{"ZeroLength", document(kSource, kNodes, R"([{"id": "1", "from": "S", "to": "A", "length": 0}])"),
                    NetworkMode::Size, "/sections/0/length: must be above 0"},
        BadInputRow{"LengthAsText", document(kSource, kNodes, R"([{"id": "1", "from": "S", "to": "A", "length": "5"}])"),
                    NetworkMode::Size, "/sections/0/length: must be a number"},
        BadInputRow{"NegativeDemand", document(kSource, R"([{"id": "S"}, {"id": "A", "demand": -1}])", "[]"),
                    NetworkMode::Size, "/nodes/1/demand: must not be negative"},
        BadInputRow{"InfinitePathFlow",
                    document(kSource, kNodes, R"([{"id": "1", "from": "S", "to": "A", "length": 1, "path_flow": 1e999}])"),
                    NetworkMode::Size, "/sections/0/path_flow: number overflow parsing '1e999'"},
        BadInputRow{"NoSource", R"({"format": "gaspipe-network", "version": 1, "category": 0, "nodes": [], "sections": []})",
                    NetworkMode::Size, "/source: missing"},
        BadInputRow{"SourceWithoutPressure", document(R"({"node": "S"})", kNodes, kSections), NetworkMode::Size,
                    "/source/pressure: missing"},
        BadInputRow{"UnknownSource", document(R"({"node": "X", "pressure": 3000})", kNodes, kSections), NetworkMode::Size,
                    "/source/node: unknown node 'X'"},
        BadInputRow{"CutOff", document(kSource, R"([{"id": "S"}, {"id": "A"}, {"id": "B"}, {"id": "C"}])",
                                       R"([{"id": "1", "from": "S", "to": "A", "length": 1}, {"id": "2", "from": "B", "to": "C", "length": 1}])"),
                    NetworkMode::Size, "/nodes: no path from the source to 'B', 'C'"},
        BadInputRow{"LoopWhenSizing",
                    document(kSource, kNodes,
                             R"([{"id": "1", "from": "S", "to": "A", "length": 1}, {"id": "2", "from": "A", "to": "B", "length": 1}, {"id": "3", "from": "B", "to": "S", "length": 1}])"),
                    NetworkMode::Size, "/sections: sizing needs a tree, but sections '2', '1', '3' make a loop"},
        BadInputRow{"MissingDiameterWhenChecking",
                    document(kSource, kNodes, R"([{"id": "1", "from": "S", "to": "A", "length": 1, "diameter": 50}, {"id": "2", "from": "A", "to": "B", "length": 1}])"),
                    NetworkMode::Check, "/sections/1/diameter: missing: checking needs every pipe's diameter"},
        BadInputRow{"UnknownMaterial",
                    document(kSource, kNodes, R"([{"id": "1", "from": "S", "to": "A", "length": 1, "material": "copper"}])"),
                    NetworkMode::Size, "/sections/0/material: must be \"steel\" or \"polyethylene\""},
        BadInputRow{"CategoryOutOfRange", document(kSource, kNodes, kSections, R"("format": "gaspipe-network", "version": 1, "category": 4)"),
                    NetworkMode::Size, "/category: must be 0, 1, 2 (low pressure) or 3 (medium/high)"},
        BadInputRow{"WrongFormat", document(kSource, kNodes, kSections, R"("format": "other", "version": 1, "category": 0)"),
                    NetworkMode::Size, "/format: must be \"gaspipe-network\""},
        BadInputRow{"SectionNotAnObject", document(kSource, kNodes, "[1]"), NetworkMode::Size, "/sections/0: must be an object"},
        BadInputRow{"Syntax", "{\"format\": \"gaspipe-network\",\n \"version\": }", NetworkMode::Size,
                    "/version: parse error at line 2, column 13: syntax error while parsing value - unexpected '}'; expected "
                    "'[', '{', or a literal"},
        BadInputRow{"TooDeep", document(kSource, kNodes, kSections, R"("format": "gaspipe-network", "version": 1, "category": 0, "deep": )" + nested(100)),
                    NetworkMode::Size, "/deep: JSON nested deeper than 64 levels"},
        BadInputRow{"TooLarge", std::string(kMaxNetworkFileBytes + 1, ' '), NetworkMode::Size,
                    "the file is larger than 64 MiB"}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys the program does not read, at every level, come back on save; the
// tables read from CSV give the same network as from the file.
TEST(NetworkFile, keepsOtherKeysOnSave) {
  const std::string json =
      R"({"format": "gaspipe-network", "version": 1, "category": 3, "method": "code", "density": 0.7, "alpha": 0.5,
          "local_losses": 5, "project": {"name": "Улица", "tags": ["a", {"b": [1, 2.50]}]},
          "source": {"node": "S", "pressure": 0.3, "kind": "ГРП"}, "permissible_loss": 0.1,
          "nodes": [{"id": "S", "x": 1, "y": -2}, {"id": "A", "demand": 10, "note": null}],
          "sections": [{"id": "1", "from": "S", "to": "A", "length": 100, "path_flow": 2, "material": "pe",
                        "diameter": 50, "laid": 1987}]})";
  const Network first = std::get<Network>(readNetworkJson(json));
  ASSERT_EQ(first.extra.size(), 1u);
  EXPECT_EQ(first.extra[0].first, "project");
  EXPECT_EQ(first.extra[0].second, R"({"name":"Улица","tags":["a",{"b":[1,2.50]}]})");
  const std::string saved = writeNetworkJson(first);
  const Network second = std::get<Network>(readNetworkJson(saved));
  EXPECT_EQ(writeNetworkJson(second), saved);
  EXPECT_EQ(second.sourceExtra, (ExtraKeys{{"kind", "\"ГРП\""}}));
  EXPECT_EQ(second.nodes[1].extra, (ExtraKeys{{"note", "null"}}));
  EXPECT_EQ(second.sections[0].extra, (ExtraKeys{{"laid", "1987"}}));
  EXPECT_EQ(second.method, FrictionMethod::Code);
  EXPECT_EQ(second.sections[0].material, flow::PipeMaterial::Polyethylene);
  EXPECT_EQ(second.nodes[0].y, -2.0);
  EXPECT_EQ(second.permissibleLoss, 0.1);
}

TEST(NetworkFile, readsTheSameNetworkFromACsvPair) {
  const std::string json = document(kSource, kNodes, kSections);
  const Network fromJson = std::get<Network>(readNetworkJson(json));
  Network fromCsv = std::get<Network>(readNetworkJson(document(kSource, "\"nodes.csv\"", "\"sections.csv\"")));
  EXPECT_EQ(fromCsv.nodesFile, "nodes.csv");
  ASSERT_FALSE(readNodesCsv("id,demand\nS,\nA,10\n\nB,5\n", "nodes.csv", fromCsv.nodes));
  // A spreadsheet in a decimal-comma locale: semicolons, quotes, a byte-order mark.
  ASSERT_FALSE(readSectionsCsv("\xEF\xBB\xBFid;from;to;length;diameter\r\n\"1\";S;A;100;50,0\r\n2;A;B;80;50\r\n",
                               "sections.csv", fromCsv.sections));
  fromCsv.nodesFile.clear();
  fromCsv.sectionsFile.clear();
  EXPECT_EQ(writeNetworkJson(fromCsv), writeNetworkJson(fromJson));
}

struct BadCsvRow {
  const char* name;
  bool nodes;
  const char* csv;
  const char* error;
  const char* russian;  // rows counted from 1 after the header, as a table shows them
};

class BadCsv : public ::testing::TestWithParam<BadCsvRow> {};

TEST_P(BadCsv, namesTheFileAndLine) {
  const BadCsvRow& row = GetParam();
  Network network;
  const auto error = row.nodes ? readNodesCsv(row.csv, "n.csv", network.nodes)
                               : readSectionsCsv(row.csv, "s.csv", network.sections);
  ASSERT_TRUE(error);
  EXPECT_EQ(renderMessage(*error, Language::English), row.error);
  EXPECT_EQ(renderMessage(*error, Language::Russian), row.russian);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BadCsv,
    ::testing::Values(BadCsvRow{"Empty", true, "\n\n", "n.csv: no header line", "n.csv: нет строки заголовка"},
                      BadCsvRow{"NoIdColumn", true, "name,demand\n", "n.csv line 1: no column \"id\"",
                                "n.csv, строка заголовка: нет столбца \"id\""},
                      BadCsvRow{"NotANumber", true, "id,demand\nA,1\n\nB,ten\n", "n.csv line 4, column demand: 'ten' is not a finite number",
                                "n.csv, строка 2, столбец demand: 'ten' не является конечным числом"},
                      BadCsvRow{"NegativeLength", false, "id,from,to,length\n1,S,A,-5\n", "s.csv line 2, column length: must be above 0",
                                "s.csv, строка 1, столбец length: должно быть больше 0"},
                      BadCsvRow{"MissingLength", false, "id,from,to,length\n1,S,A,\n", "s.csv line 2, column length: missing",
                                "s.csv, строка 1, столбец length: не задано"},
                      BadCsvRow{"TooManyCells", false, "id,from,to,length\n1,S,A,5\n2,S,A,5,6\n", "s.csv line 3: 5 cells, the header names 4 columns",
                                "s.csv, строка 2: ячеек: 5, а столбцов в заголовке: 4"},
                      BadCsvRow{"OpenQuote", false, "id,from,to,length\n1,\"S,A,5\n", "s.csv line 2: a quote opened here is not closed",
                                "s.csv, строка 1: открытая здесь кавычка не закрыта"},
                      BadCsvRow{"DecimalCommaCell", true, "id;demand\nA;1,5\nB;\"1,2,3\"\n", "n.csv line 3, column demand: '1.2.3' is not a finite number",
                                "n.csv, строка 2, столбец demand: '1.2.3' не является конечным числом"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gaspipe::network::test
