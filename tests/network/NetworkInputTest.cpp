/*
 * Tests reading a network from JSON and CSV, refusing bad input with a message that names its
 * place, and writing keys the program does not read back on save. Each parameterised suite pairs a
 * row struct (a name, the input, the expected text) with a PrintTo and a naming lambda, so gtest
 * reports and names each case by its row name. The document helper builds a valid root from parts,
 * so a row changes one piece and the rest stays valid. outcome chains the reader and runNetwork,
 * so a row can expect an error from either stage. The round-trip tests read, write, read again and
 * compare the written text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NetworkFixture.h"
#include "network/NetworkCsvReader.h"
#include "network/NetworkJsonWriter.h"

namespace gaspipe::network::test {
namespace {

// A small valid document; rows below change one part of it.
std::string document(const std::string& source, const std::string& nodes, const std::string& sections,
                     const std::string& head = R"("format": "gaspipe-network", "version": 1, "category": 0)") {
  // The head is pasted in verbatim before the source, so a row that overrides it must supply
  // format, version and category itself, and can append further root keys after them, as the
  // TooDeep and InsideAKeptValue rows do.
  return "{" + head + ", \"source\": " + source + ", \"nodes\": " + nodes + ", \"sections\": " + sections + "}";
}
// The source is node "S" at pressure 3000, and every valid row needs that node to exist.
const std::string kSource = R"({"node": "S", "pressure": 3000})";
// Three nodes: the source S with no demand, then A and B with demands 10 and 5.
const std::string kNodes = R"([{"id": "S"}, {"id": "A", "demand": 10}, {"id": "B", "demand": 5}])";
// A chain S to A to B with both diameters given, so the base document passes Check mode as well as
// sizing.
const std::string kSections =
    R"([{"id": "1", "from": "S", "to": "A", "length": 100, "diameter": 50}, {"id": "2", "from": "A", "to": "B", "length": 80, "diameter": 50}])";

// What a file gives: the network's error, or "" when it runs.
std::string outcome(const std::string& json, NetworkMode mode) {
  // A read error is returned at once; only a network that reads is passed on to runNetwork.
  auto read = readNetworkJson(json);
  if (auto* error = std::get_if<NetworkError>(&read)) return renderMessage(*error, Language::English);
  // The run's result is discarded when it is not an error, so "" means both reading and running
  // passed.
  auto run = runNetwork(std::get<Network>(read), mode, flow::PipeCatalogue::standard(), false);
  if (auto* error = std::get_if<NetworkError>(&run)) return renderMessage(*error, Language::English);
  return "";
}

// A file's text shared by the copies the test framework makes of each row, so
// that the 64 MiB row is made once, not once per test of the suite.
class SharedText {
public:
  // Both constructors are implicit, so a row's json can be a literal or the std::string from
  // document() in brace initialisation; the const char* one delegates to the string one.
  SharedText(const char* text) : SharedText(std::string(text)) {}
  // The text is moved into one shared const string; copying a SharedText copies only the pointer.
  SharedText(std::string text) : m_text(std::make_shared<const std::string>(std::move(text))) {}
  // The implicit conversion lets GetParam().json go straight to outcome's const std::string&
  // parameter.
  operator const std::string&() const { return *m_text; }

private:
  // Shared and const, so every copy of a row sees the same text and none can change it.
  std::shared_ptr<const std::string> m_text;
};

// One case of the BadInput suite: error is the expected English text, "" when the file must read
// and run.
struct BadInputRow {
  const char* name;
  SharedText json;
  NetworkMode mode;
  std::string error;
};

// Found by argument-dependent lookup, so gtest prints a failing row by its name instead of dumping
// its JSON, which for TooLarge is 64 MiB.
void PrintTo(const BadInputRow& row, std::ostream* out) { *out << row.name; }

class BadInput : public ::testing::TestWithParam<BadInputRow> {};

// The mode matters: the same document can pass sizing and fail checking, as in
// MissingDiameterWhenChecking.
TEST_P(BadInput, isRefusedWithItsPlaceNamed) { EXPECT_EQ(outcome(GetParam().json, GetParam().mode), GetParam().error); }

// Returns depth opening brackets followed by as many closing ones; for example nested(3) is
// "[[[]]]".
std::string nested(int depth) {
  std::string deep;
  for (int i = 0; i < depth; ++i) deep += "[";
  for (int i = 0; i < depth; ++i) deep += "]";
  return deep;
}

// The Valid row expects "" in Check mode, so every other row fails only because of its one change.
// Pointers count array items from 0: /nodes/3 is the fourth node. TooLarge is kMaxNetworkFileBytes
// + 1 spaces, one byte over the limit, and expects a message with no pointer. The final lambda
// names each instance after its row.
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
                    NetworkMode::Size, "/sections/0/length: must be from 0.01 to 100000 m"},
        BadInputRow{"LengthAsText", document(kSource, kNodes, R"([{"id": "1", "from": "S", "to": "A", "length": "5"}])"),
                    NetworkMode::Size, "/sections/0/length: must be a number"},
        BadInputRow{"NegativeDemand", document(kSource, R"([{"id": "S"}, {"id": "A", "demand": -1}])", "[]"),
                    NetworkMode::Size, "/nodes/1/demand: must be from 0 to 10000000 nm3/h"},
        BadInputRow{"InfinitePathFlow",
                    document(kSource, kNodes, R"([{"id": "1", "from": "S", "to": "A", "length": 1, "path_flow": 1e999}])"),
                    NetworkMode::Size, "/sections/0/path_flow: number overflow parsing '1e999'"},
        BadInputRow{"NoSource", R"({"format": "gaspipe-network", "version": 1, "category": 0, "nodes": [], "sections": []})",
                    NetworkMode::Size, "/source: missing"},
        BadInputRow{"SourceAsANumber", document("1", kNodes, kSections), NetworkMode::Size,
                    "/source: must be an object {\"node\", \"pressure\"}"},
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
                    NetworkMode::Size, [] {
                      // nested(100) is the value of root key "deep", so the pointer starts there.
                      std::string deepest = "/deep";
                      // One "/0" per array level the reader entered before the limit, 64 of them.
                      for (int i = 0; i < 64; ++i) deepest += "/0";
                      // The lambda is called at once, so the row holds the finished string.
                      return deepest + ": JSON nested deeper than 64 levels";
                    }()},
        BadInputRow{"TooLarge", std::string(kMaxNetworkFileBytes + 1, ' '), NetworkMode::Size,
                    "the file is larger than 64 MiB"}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys the program does not read, at every level, come back on save; the
// tables read from CSV give the same network as from the file.
TEST(NetworkFile, keepsOtherKeysOnSave) {
  // Every level mixes keys the program reads (method, density, permissible_loss, material, x, y)
  // with ones it does not (project, kind, note, laid); "pe" is a spelling of polyethylene the
  // reader accepts.
  const std::string json =
      R"({"format": "gaspipe-network", "version": 1, "category": 3, "method": "code", "density": 0.7, "alpha": 0.5,
          "local_losses": 5, "project": {"name": "Улица", "tags": ["a", {"b": [1, 2.50]}]},
          "source": {"node": "S", "pressure": 0.3, "kind": "ГРП"}, "permissible_loss": 0.1,
          "nodes": [{"id": "S", "x": 1, "y": -2}, {"id": "A", "demand": 10, "note": null}],
          "sections": [{"id": "1", "from": "S", "to": "A", "length": 100, "path_flow": 2, "material": "pe",
                        "diameter": 50, "laid": 1987}]})";
  // std::get throws if the read failed, which ends the test with an error.
  const Network first = std::get<Network>(readNetworkJson(json));
  // Of the root keys only "project" is unread, so it is the one kept key.
  ASSERT_EQ(first.extra.size(), 1u);
  EXPECT_EQ(first.extra.begin()->first, "project");
  // The kept value is stored as compact JSON text: whitespace between tokens is dropped, but the
  // number stays spelled 2.50 and the Cyrillic text is not escaped.
  EXPECT_EQ(first.extra.begin()->second, R"({"name":"Улица","tags":["a",{"b":[1,2.50]}]})");
  const std::string saved = writeNetworkJson(first);
  const Network second = std::get<Network>(readNetworkJson(saved));
  // Writing what was read from a saved file gives the same text, so saving is stable after one
  // round.
  EXPECT_EQ(writeNetworkJson(second), saved);
  // Kept values are raw JSON text, so a string keeps its quotes and null is the four letters
  // "null".
  EXPECT_EQ(second.sourceExtra, (ExtraKeys{{"kind", "\"ГРП\""}}));
  EXPECT_EQ(second.nodes[1].extra, (ExtraKeys{{"note", "null"}}));
  EXPECT_EQ(second.sections[0].extra, (ExtraKeys{{"laid", "1987"}}));
  EXPECT_EQ(second.method, FrictionMethod::Code);
  EXPECT_EQ(second.sections[0].material, flow::PipeMaterial::Polyethylene);
  EXPECT_EQ(second.nodes[0].y, -2.0);
  // The read keys survive the round trip as fields: the method, the material, a negative
  // coordinate and the permissible loss.
  EXPECT_EQ(second.permissibleLoss, 0.1);
}

// Strings instead of arrays for nodes and sections are taken as file names, recorded on the
// network, and the tables are read separately into its vectors.
TEST(NetworkFile, readsTheSameNetworkFromACsvPair) {
  const std::string json = document(kSource, kNodes, kSections);
  const Network fromJson = std::get<Network>(readNetworkJson(json));
  // The root keeps the same source, so the only difference from fromJson is where the two tables
  // come from.
  Network fromCsv = std::get<Network>(readNetworkJson(document(kSource, "\"nodes.csv\"", "\"sections.csv\"")));
  // The name is recorded as given; sectionsFile is filled the same way and cleared below.
  EXPECT_EQ(fromCsv.nodesFile, "nodes.csv");
  // The readers return an error only on failure, so ASSERT_FALSE means the table was accepted. The
  // empty demand cell of S matches the JSON node S, which has no demand, and the blank line adds
  // no node.
  ASSERT_FALSE(readNodesCsv("id,demand\nS,\nA,10\n\nB,5\n", "nodes.csv", fromCsv.nodes));
  // A spreadsheet in a decimal-comma locale: semicolons, quotes, a byte-order mark.
  ASSERT_FALSE(readSectionsCsv("\xEF\xBB\xBFid;from;to;length;diameter\r\n\"1\";S;A;100;50,0\r\n2;A;B;80;50\r\n",
                               "sections.csv", fromCsv.sections));
  // Cleared so that the two written files are compared on the tables alone and not on where they
  // came from.
  fromCsv.nodesFile.clear();
  fromCsv.sectionsFile.clear();
  // Comparing the written text compares every field the writer emits, so "50,0" must have been
  // read as 50 and the quoted "1" as the id 1.
  EXPECT_EQ(writeNetworkJson(fromCsv), writeNetworkJson(fromJson));
}

// A key given twice in one object, whatever the object and whether the
// program reads the key or keeps it, refuses the file at the key's pointer.
struct RepeatedKeyRow {
  const char* name;
  std::string json;
  // Compared with NetworkError::text() directly, not through renderMessage.
  const char* error;
};

void PrintTo(const RepeatedKeyRow& row, std::ostream* out) { *out << row.name; }

class RepeatedKey : public ::testing::TestWithParam<RepeatedKeyRow> {};

TEST_P(RepeatedKey, isRefusedAtItsPointer) {
  const auto read = readNetworkJson(GetParam().json);
  // ASSERT stops the test before std::get below could throw on a network.
  ASSERT_TRUE(std::holds_alternative<NetworkError>(read));
  EXPECT_EQ(std::get<NetworkError>(read).text(), GetParam().error);
}

// Repeats are refused at any level and for read keys, kept keys and keys inside a kept value
// alike, and for nodes also when one copy is an array and the other a file name. A key spelt with
// an escape counts as the same key. When two keys repeat, the one whose repeat comes first is
// named. In the pointer "/" within a key is written "~1", as JSON Pointer requires, so "a/b"
// becomes a~1b; "a~/" is a different key from "a".
INSTANTIATE_TEST_SUITE_P(
    Rows, RepeatedKey,
    ::testing::Values(
        RepeatedKeyRow{"RootNumber", document(kSource, kNodes, kSections, R"("format": "gaspipe-network", "version": 1, "category": 0, "category": 3)"),
                       "/category: the key is given twice"},
        RepeatedKeyRow{"NodesTwice",
                       R"({"format": "gaspipe-network", "version": 1, "category": 0, "source": {"node": "S", "pressure": 3000},
                           "nodes": [{"id": "S"}], "sections": [], "nodes": [{"id": "A"}]})",
                       "/nodes: the key is given twice"},
        RepeatedKeyRow{"NodesArrayThenFile",
                       R"({"format": "gaspipe-network", "version": 1, "category": 0, "source": {"node": "S", "pressure": 3000},
                           "nodes": [{"id": "S"}], "sections": [], "nodes": "n.csv"})",
                       "/nodes: the key is given twice"},
        RepeatedKeyRow{"NodesFileThenArray",
                       R"({"format": "gaspipe-network", "version": 1, "category": 0, "source": {"node": "S", "pressure": 3000},
                           "nodes": "n.csv", "nodes": [{"id": "S"}], "sections": []})",
                       "/nodes: the key is given twice"},
        RepeatedKeyRow{"SourcePressure", document(R"({"node": "S", "pressure": 3000, "pressure": 2000})", kNodes, kSections),
                       "/source/pressure: the key is given twice"},
        RepeatedKeyRow{"NodeDemand", document(kSource, R"([{"id": "S"}, {"id": "A", "demand": 10, "x": 1, "demand": 20}])", kSections),
                       "/nodes/1/demand: the key is given twice"},
        RepeatedKeyRow{"SectionId",
                       document(kSource, kNodes, R"([{"id": "1", "from": "S", "to": "A", "length": 100, "id": "2"}])"),
                       "/sections/0/id: the key is given twice"},
        RepeatedKeyRow{"RootUnknown",
                       document(kSource, kNodes, kSections, R"("format": "gaspipe-network", "note": 1, "version": 1, "category": 0, "note": [2])"),
                       "/note: the key is given twice"},
        RepeatedKeyRow{"SourceUnknown", document(R"({"node": "S", "kind": "ГРП", "pressure": 3000, "kind": "ШРП"})", kNodes, kSections),
                       "/source/kind: the key is given twice"},
        RepeatedKeyRow{"NodeUnknownSpeltWithAnEscape",
                       document(kSource, R"([{"id": "S"}, {"id": "A", "note": 1, "n\u006fte": 2}])", kSections),
                       "/nodes/1/note: the key is given twice"},
        RepeatedKeyRow{"SectionUnknownAmongOthers",
                       document(kSource, kNodes, R"([{"id": "1", "z": 0, "from": "S", "a": 0, "to": "A", "m": {}, "length": 1, "a~/": 0, "a": 1}])"),
                       "/sections/0/a: the key is given twice"},
        RepeatedKeyRow{"OfTwoRepeatsTheOneRepeatedFirst",
                       document(kSource, R"([{"id": "S", "b": 1, "a": 1, "c": 1, "a": 2, "b": 2}])", kSections),
                       "/nodes/0/a: the key is given twice"},
        // "costarring" and "liquid" share their hash: told apart by name.
        RepeatedKeyRow{"AmongKeysOfOneHash",
                       document(kSource, R"([{"id": "S", "liquid": 1, "costarring": 1, "zinke": 0, "liquid": 2, "altarage": 0}])", kSections),
                       "/nodes/0/liquid: the key is given twice"},
        RepeatedKeyRow{"InsideAKeptValue",
                       document(kSource, kNodes, kSections, R"("format": "gaspipe-network", "version": 1, "category": 0, "project": {"tags": [{"a/b": 1, "a/b": 2}]})"),
                       "/project/tags/0/a~1b: the key is given twice"}),
    [](const auto& info) { return std::string(info.param.name); });

// A syntax error names the value the parser was reading when it stopped, or
// the object or array it was in between two values, with its line and column.
struct SyntaxRow {
  const char* name;
  std::string json;
  // The expected NetworkError::text(): a pointer when the parser was inside a value, then the
  // parser's message with its line and column.
  const char* error;
};

void PrintTo(const SyntaxRow& row, std::ostream* out) { *out << row.name; }

class SyntaxError : public ::testing::TestWithParam<SyntaxRow> {};

TEST_P(SyntaxError, namesThePlaceOfTheFault) {
  // The reader alone is called; a syntax error never reaches runNetwork.
  const auto read = readNetworkJson(GetParam().json);
  ASSERT_TRUE(std::holds_alternative<NetworkError>(read));
  EXPECT_EQ(std::get<NetworkError>(read).text(), GetParam().error);
}

// The prefix names where the parser stopped: the key whose value it was reading (/format,
// /source/node), the array or object it was in between two values (/nodes, /project/tags), the
// item it had begun (/nodes/1 after a trailing comma), or nothing at the root between keys, as in
// the first row. Each row comes from document() or a literal on one line, so the column alone
// locates the fault.
INSTANTIATE_TEST_SUITE_P(
    Rows, SyntaxError,
    ::testing::Values(
        SyntaxRow{"NoCommaBetweenRootKeys", "{\"format\": \"gaspipe-network\"\n \"version\": 1}",
                  "parse error at line 2, column 10: syntax error while parsing object - unexpected string literal; expected '}'"},
        SyntaxRow{"NoColon", R"({"format" "gaspipe-network"})",
                  "/format: parse error at line 1, column 27: syntax error while parsing object separator - unexpected string literal; expected ':'"},
        SyntaxRow{"BadLiteralInANode", document(kSource, R"([{"id": "S", "demand": 1.x}])", kSections),
                  "/nodes/0/demand: parse error at line 1, column 137: syntax error while parsing value - invalid number; expected digit after '.'; last read: '1.x'"},
        SyntaxRow{"NoCommaBetweenNodes", document(kSource, R"([{"id": "S"} {"id": "A"}])", kSections),
                  "/nodes: parse error at line 1, column 125: syntax error while parsing array - unexpected '{'; expected ']'"},
        SyntaxRow{"TrailingCommaInNodes", document(kSource, R"([{"id": "S"},])", kSections),
                  "/nodes/1: parse error at line 1, column 125: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"},
        SyntaxRow{"UnquotedKeyInASection", document(kSource, kNodes, R"([{"id": "1", from: "S"}])"),
                  "/sections/0: parse error at line 1, column 206: syntax error while parsing object key - invalid literal; last read: '\"1\", fr'; expected string literal"},
        SyntaxRow{"InsideAKeptValue", document(kSource, kNodes, kSections, R"("format": "gaspipe-network", "version": 1, "category": 0, "project": {"tags": [1, 2 3]})"),
                  "/project/tags: parse error at line 1, column 86: syntax error while parsing array - unexpected number literal; expected ']'"},
        SyntaxRow{"BadEscapeInTheSource", document(R"({"node": "S\q", "pressure": 3000})", kNodes, kSections),
                  "/source/node: parse error at line 1, column 82: syntax error while parsing value - invalid string: forbidden character after backslash; last read: '\"S\\q'"},
        SyntaxRow{"CutAfterAValue", R"({"format": "gaspipe-network", "sections": [{"id": "1")",
                  "/sections/0: parse error at line 1, column 54: syntax error while parsing object - unexpected end of input; expected '}'"},
        SyntaxRow{"CutInAString", R"({"format": "gaspipe-network", "source": {"node": "S)",
                  "/source/node: parse error at line 1, column 52: syntax error while parsing value - invalid string: missing closing quote; last read: '\"S'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys the program does not read come back byte for byte on save: nested
// values, escapes and characters beyond ASCII as the file spells them.
TEST(NetworkFile, writesKeptKeysBackAsTheyWere) {
  const std::string kept = R"("plan": {"sheet": [1, -0, 2.50E+1, {"a": null}], "empty": {}, "none": []}, "note": "tab\t \"q\" \\ \u00e9 é \ud83d\ude00 \/ ,}]")";
  // Unread keys also sit in the source, in a node with a comma inside its key and value, in a node
  // whose key is spelt with an escape, and in a section.
  const std::string json = document(R"({"node": "S", "pressure": 3000, "kind": "ГРП"})",
                                    R"([{"id": "S", "a,b": "x,y"}, {"id": "A", "demand": 10, "k\u0065y": [[[]]], "t": true}])",
                                    R"([{"id": "1", "from": "S", "to": "A", "length": 100, "laid": 1987}])",
                                    R"("format": "gaspipe-network", "version": 1, "category": 0, )" + kept);
  const Network first = std::get<Network>(readNetworkJson(json));
  // text() joins the kept root keys with commas and drops whitespace between tokens, yet every
  // number and string keeps the spelling of the file.
  EXPECT_EQ(first.extra.text(),
            R"("plan":{"sheet":[1,-0,2.50E+1,{"a":null}],"empty":{},"none":[]},"note":"tab\t \"q\" \\ \u00e9 é \ud83d\ude00 \/ ,}]")");
  EXPECT_EQ(first.nodes[0].extra, (ExtraKeys{{"a,b", R"("x,y")"}}));
  EXPECT_EQ(first.nodes[1].extra.text(), R"("k\u0065y":[[[]]],"t":true)");
  const std::vector<ExtraKeys::Key> keys(first.nodes[1].extra.begin(), first.nodes[1].extra.end());
  EXPECT_EQ(keys, (std::vector<ExtraKeys::Key>{{"key", "[[[]]]"}, {"t", "true"}}));
  // Only "plan" and "note" are unread at the root; format, version and category are read.
  EXPECT_EQ(first.extra.size(), 2u);
  // Keys of one hash ("costarring" and "liquid", "altarage" and "zinke") are different keys.
  EXPECT_TRUE(std::holds_alternative<Network>(readNetworkJson(document(
      kSource, R"([{"id": "S", "costarring": 1, "liquid": 2, "altarage": 3, "zinke": 4}, {"id": "A"}, {"id": "B"}])", kSections))));

  const std::string saved = writeNetworkJson(first);
  // The writer puts ": " after each key and ", " between items; the kept string still comes back
  // unchanged, and the stream insertion prints the whole file if it is missing.
  EXPECT_NE(saved.find(R"("note": "tab\t \"q\" \\ \u00e9 é \ud83d\ude00 \/ ,}]")"), std::string::npos) << saved;
  // Kept keys come after the node's read keys, in the file's order and spelling.
  EXPECT_NE(saved.find(R"({"id": "A", "demand": 10, "k\u0065y": [[[]]], "t": true})"), std::string::npos) << saved;
  // Stable again after a second round, kept keys included.
  EXPECT_EQ(writeNetworkJson(std::get<Network>(readNetworkJson(saved))), saved);
}

// One case of the BadCsv suite; nodes chooses the nodes reader, otherwise the sections reader.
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
  // A fresh network supplies empty vectors for the reader to fill.
  Network network;
  const auto error = row.nodes ? readNodesCsv(row.csv, "n.csv", network.nodes)
                               : readSectionsCsv(row.csv, "s.csv", network.sections);
  // The reader returns an error only on failure, and each row must fail.
  ASSERT_TRUE(error);
  EXPECT_EQ(renderMessage(*error, Language::English), row.error);
  // One error renders in both languages, and the two count lines differently, so both are checked.
  EXPECT_EQ(renderMessage(*error, Language::Russian), row.russian);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BadCsv,
    ::testing::Values(BadCsvRow{"Empty", true, "\n\n", "n.csv: no header line", "n.csv: нет строки заголовка"},
                      BadCsvRow{"NoIdColumn", true, "name,demand\n", "n.csv line 1: no column \"id\" in the header read as separated by commas",
                                "n.csv, строка заголовка: нет столбца \"id\" в заголовке, прочитанном с разделителем «,»"},
                      BadCsvRow{"NotANumber", true, "id,demand\nA,1\n\nB,ten\n", "n.csv line 4, column demand: 'ten' is not a finite number",
                                "n.csv, строка 2, столбец demand: 'ten' не является конечным числом"},
                      BadCsvRow{"NegativeLength", false, "id,from,to,length\n1,S,A,-5\n", "s.csv line 2, column length: must be from 0.01 to 100000 m",
                                "s.csv, строка 1, столбец length: должно быть от 0,01 до 100000 м"},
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
