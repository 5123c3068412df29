/*
 * Checks NetworkEditor end to end. Cell and setting hints carry the core's messages, and a network
 * typed into the tables calculates exactly as the core does on the same JSON file. Summaries,
 * status lines and notes name rows as the window counts them, and a bad network stops the run with
 * a fault pointing at its cell or setting. Saving keeps keys the editor does not read, and CSV
 * export, the schematic's flags, and the listing and adding of missing nodes are checked too. Most
 * tests load samples::kTree, edit it, then calculate, because any edit clears the results.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <variant>

#include "netedit/NetworkEditor.h"
#include "network/NetworkJsonReader.h"
#include "network/NetworkRun.h"
#include "SampleNetworks.h"

namespace gaspipe::netedit {
namespace {

using network::NetworkMode;

// A hint as expected: the message, or none for nullptr.
void expectHint(const std::optional<std::string>& hint, const char* expected) {
  if (expected) {
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(*hint, expected);
  } else {
    // The streamed `*hint` is evaluated by gtest only when the expectation fails, that is when a
    // hint is present.
    EXPECT_FALSE(hint.has_value()) << *hint;
  }
}

struct CellCase {
  const char* name;
  TableKind table;
  int column;
  const char* text;
  // The exact expected message; nullptr means the cell must have no hint.
  const char* hint;  // nullptr for a good cell
};

void PrintTo(const CellCase& c, std::ostream* out) { *out << c.name; }

class CellHint : public testing::TestWithParam<CellCase> {};

TEST_P(CellHint, isTheCoreMessageForTheCell) {
  const CellCase& c = GetParam();
  NetworkEditor editor;
  // A new editor may have no section row, so one is inserted first for setCell to write into.
  editor.insertRows(c.table, 0, 1);
  // A row with something in it, so that the cell is judged.
  editor.setCell(c.table, 0, 0, "x");
  // Every case uses a column other than 0, so the "x" id stays and the row counts as non-empty.
  editor.setCell(c.table, 0, c.column, c.text);
  expectHint(editor.cellHint(c.table, 0, c.column), c.hint);
}

// A decimal comma and surrounding spaces are both accepted in a length, and an empty diameter gets
// no hint. A negative x coordinate is allowed, and quotes and a semicolon are allowed in a node
// name. Demand and path flow share the 0 to 10000000 range.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellHint,
    testing::Values(CellCase{"lengthZero", TableKind::Sections, 3, "0", "должно быть от 0,01 до 100000 м"},
                    CellCase{"lengthText", TableKind::Sections, 3, "abc", "'abc' не является конечным числом"},
                    CellCase{"lengthDecimalComma", TableKind::Sections, 3, "1,5", nullptr},
                    CellCase{"lengthSpaces", TableKind::Sections, 3, " 12.5 ", nullptr},
                    CellCase{"lengthMissing", TableKind::Sections, 3, "", "не задано"},
                    CellCase{"pathFlowNegative", TableKind::Sections, 4, "-1", "должно быть от 0 до 10000000 нм³/ч"},
                    CellCase{"materialUnknown", TableKind::Sections, 5, "copper",
                             "должно быть «сталь» или «полиэтилен»"},
                    CellCase{"diameterEmpty", TableKind::Sections, 6, "", nullptr},
                    CellCase{"fromWithSemicolon", TableKind::Sections, 1, "a;\"b\"", nullptr},
                    CellCase{"demandNegative", TableKind::Nodes, 1, "-2,5", "должно быть от 0 до 10000000 нм³/ч"},
                    CellCase{"xNegative", TableKind::Nodes, 2, "-20", nullptr},
                    CellCase{"yText", TableKind::Nodes, 3, "north", "'north' не является конечным числом"}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

struct SettingCase {
  const char* name;
  Setting setting;
  const char* text;
  const char* hint;
};

void PrintTo(const SettingCase& c, std::ostream* out) { *out << c.name; }

class SettingHint : public testing::TestWithParam<SettingCase> {};

TEST_P(SettingHint, isTheCoreMessageForTheSetting) {
  const SettingCase& c = GetParam();
  NetworkEditor editor;
  // The setting is set on a fresh editor and judged alone, without a calculation.
  editor.setSetting(c.setting, c.text);
  expectHint(editor.settingHint(c.setting), c.hint);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingHint,
    testing::Values(SettingCase{"alphaAboveOne", Setting::Alpha, "1,2", "должно быть от 0 до 1"},
                    SettingCase{"alphaDecimalComma", Setting::Alpha, "0,5", nullptr},
                    SettingCase{"densityZero", Setting::Density, "0", "должно быть от 0,01 до 10 кг/нм³"},
                    SettingCase{"localLossesNegative", Setting::LocalLosses, "-5", "должно быть от 0 до 100 %"},
                    SettingCase{"pressureText", Setting::SourcePressure, "много", "'много' не является конечным числом"},
                    SettingCase{"permissibleLossEmpty", Setting::PermissibleLoss, "", nullptr},
                    SettingCase{"sourceEmpty", Setting::SourceNode, " ", "не задано"}),
    [](const testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

// Reads the JSON text and runs the core directly. If either step returns its error alternative,
// std::get throws std::bad_variant_access and the test fails there.
network::NetworkResult coreRun(const char* file, NetworkMode mode) {
  const auto read = network::readNetworkJson(file);
  const auto run = network::runNetwork(std::get<network::Network>(read), mode, flow::PipeCatalogue::standard(), false);
  return std::get<network::NetworkResult>(run);
}

TEST(NetworkEditor, sizesAPastedBlockAsTheCoreSizesTheSameFile) {
  NetworkEditor editor;
  // Ten sections and their nodes copied from a spreadsheet, decimal commas and all.
  std::string sections;
  std::string nodes;
  std::string file = R"({"format": "gaspipe-network", "version": 1, "category": 0,
    "source": {"node": "ГРП", "pressure": 3000}, "nodes": [{"id": "ГРП"})";
  std::string fileSections;
  // Sections 1 to 6 form a chain ГРП, У1 … У6, and sections 7 to 10 branch from У3. For i = 1 the
  // length is 53,5 m, the path flow 3,25, and У1's demand 1,5.
  for (int i = 1; i <= 10; ++i) {
    const std::string from = i == 1 ? "ГРП" : i <= 6 ? "У" + std::to_string(i - 1) : "У3";
    const std::string to = "У" + std::to_string(i);
    const std::string length = std::to_string(40 + 13 * i) + ",5";
    const std::string pathFlow = std::to_string(3 * i) + ",25";
    // Tab-separated text with decimal commas and CRLF line ends, as a spreadsheet copy gives it.
    sections += std::to_string(i) + "\t" + from + "\t" + to + "\t" + length + "\t" + pathFlow + "\tsteel\r\n";
    nodes += to + "\t" + std::to_string(i) + ",5\n";
    // The same figures written for the file with points, so both inputs carry equal numbers.
    file += R"(, {"id": ")" + to + R"(", "demand": )" + std::to_string(i) + ".5}";
    fileSections += std::string(i == 1 ? "" : ", ") + R"({"id": ")" + std::to_string(i) + R"(", "from": ")" + from +
                    R"(", "to": ")" + to + R"(", "length": )" + std::to_string(40 + 13 * i) + ".5, \"path_flow\": " +
                    std::to_string(3 * i) + ".25}";
  }
  file += "], \"sections\": [" + fileSections + "]}";
  editor.paste(TableKind::Sections, 0, 0, sections);
  // Nodes go from row 1 because row 0 already holds ГРП.
  editor.paste(TableKind::Nodes, 1, 0, nodes);
  ASSERT_EQ(editor.rowCount(TableKind::Sections), 10);
  // Ten sections and eleven nodes: ГРП plus У1 to У10.
  ASSERT_EQ(editor.rowCount(TableKind::Nodes), 11);

  ASSERT_TRUE(editor.calculate(NetworkMode::Size)) << editor.status();
  const network::NetworkResult expected = coreRun(file.c_str(), NetworkMode::Size);
  for (int row = 0; row < 10; ++row) {
    SCOPED_TRACE(row);
    ASSERT_NE(editor.sectionResult(row), nullptr);
    // Exact equality of doubles: the pasted tables must reach the core as the same numbers the
    // file gives.
    EXPECT_EQ(editor.sectionResult(row)->diameter, expected.sections[row].diameter);
    EXPECT_EQ(editor.sectionResult(row)->loss, expected.sections[row].loss);
    EXPECT_EQ(editor.sectionResultText(row, SectionResultColumn::Pipe),
              markedFigure(expected.sections[row].pipe->label, editor.decimalMark()));
  }
  // Node rows follow the core's node order, ГРП first, so row indices match.
  for (int row = 0; row < 11; ++row) EXPECT_EQ(editor.nodeResult(row)->pressure, expected.nodes[row].pressure);
}

TEST(NetworkEditor, fillsResultsAndSummaryOfTheSizing) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  ASSERT_TRUE(editor.calculate(NetworkMode::Size));
  // The given diameter is kept.
  EXPECT_EQ(editor.sectionResult(4)->diameter, 100.0);
  EXPECT_TRUE(editor.onMainDirection(0));
  EXPECT_TRUE(editor.onMainDirection(3));
  EXPECT_TRUE(editor.onMainDirection(4));
  EXPECT_FALSE(editor.onMainDirection(1));
  const std::string summary = editor.summary();
  // The main direction runs over sections 0, 3 and 4. Sizing in the low-pressure category gives R
  // in Pa/m and reports no iteration count.
  EXPECT_NE(summary.find("главное направление ГРП – У1 – У4 – У5, R = "), std::string::npos) << summary;
  EXPECT_NE(summary.find(" Па/м"), std::string::npos) << summary;
  EXPECT_EQ(summary.find("итераций"), std::string::npos) << summary;
}

TEST(NetworkEditor, summarisesTheCheckOfALoopedNetwork) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  // Every pipe given, and a section closing a loop.
  for (int row = 0; row < 5; ++row) editor.setCell(TableKind::Sections, row, 6, "100");
  editor.paste(TableKind::Sections, 5, 0, "6\tУ3\tУ5\t100\t0\tsteel\t80");
  ASSERT_TRUE(editor.calculate(NetworkMode::Check)) << editor.status();
  const std::string summary = editor.summary();
  // The check summary starts with the lowest pressure and its node, gives the iteration count and
  // convergence, and names no main direction.
  EXPECT_EQ(summary.rfind("Наименьшее давление ", 0), 0u) << summary;
  EXPECT_NE(summary.find(" Па в узле «У"), std::string::npos) << summary;
  EXPECT_NE(summary.find("; итераций: "), std::string::npos) << summary;
  EXPECT_NE(summary.find("; расчет сошелся"), std::string::npos) << summary;
  EXPECT_EQ(summary.find("главное направление"), std::string::npos) << summary;
}

TEST(NetworkEditor, namesALongMainDirectionByItsEnds) {
  NetworkEditor editor;
  std::string sections;
  std::string nodes;
  for (int i = 1; i <= 12; ++i) {
    // A straight chain ГРП, 1, 2 … 12 of 50 m sections, with node ids that are plain numbers.
    sections += std::to_string(i) + "\t" + (i == 1 ? "ГРП" : std::to_string(i - 1)) + "\t" + std::to_string(i) + "\t50\n";
    nodes += std::to_string(i) + "\t1\n";
  }
  editor.paste(TableKind::Sections, 0, 0, sections);
  editor.paste(TableKind::Nodes, 1, 0, nodes);
  ASSERT_TRUE(editor.calculate(NetworkMode::Size)) << editor.status();
  // Thirteen nodes on the main direction are cut down to ГРП and the first four, "… (ещё 4)" for
  // nodes 5 to 8, then the last four.
  EXPECT_NE(editor.summary().find("главное направление ГРП – 1 – 2 – 3 – 4 – … (ещё 4) – 9 – 10 – 11 – 12, R = "),
            std::string::npos)
      << editor.summary();
}

TEST(NetworkEditor, anEditClearsTheResults) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  ASSERT_TRUE(editor.calculate(NetworkMode::Size));
  // Any cell edit, even one the calculation would accept, drops the results of the earlier run.
  editor.setCell(TableKind::Sections, 0, 3, "160");
  EXPECT_FALSE(editor.hasResults());
  EXPECT_EQ(editor.sectionResult(0), nullptr);
  EXPECT_EQ(editor.sectionResultText(0, SectionResultColumn::Pipe), "");
}

struct FaultCase {
  const char* name;
  std::function<void(NetworkEditor&)> edit;
  NetworkMode mode;
  // Empty when the fault is in a setting rather than in a table.
  std::optional<TableKind> table;
  int row;
  // -1 when the fault names a row but not a cell; `row` is -1 too when no row is named.
  int column;
  const char* status;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class BadNetwork : public testing::TestWithParam<FaultCase> {};

TEST_P(BadNetwork, isNamedInTheStatusLineAndNothingIsCalculated) {
  const FaultCase& c = GetParam();
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  c.edit(editor);
  EXPECT_FALSE(editor.calculate(c.mode));
  EXPECT_FALSE(editor.hasResults());
  // Only the expected prefix is compared, so the ends of long messages, such as lists of section
  // ids, need not be matched.
  EXPECT_EQ(editor.status().substr(0, std::strlen(c.status)), c.status);
  ASSERT_TRUE(editor.fault().has_value());
  EXPECT_EQ(editor.fault()->table, c.table);
  EXPECT_EQ(editor.fault()->row, c.row);
  EXPECT_EQ(editor.fault()->column, c.column);
  // A fault that names a cell must also show as that cell's hint.
  if (c.table && c.column >= 0) {
    EXPECT_TRUE(editor.cellHint(*c.table, c.row, c.column).has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadNetwork,
    testing::Values(
        FaultCase{"unknownNode",
                  [](NetworkEditor& e) {
                    // A blank row before it: the row named is the table's own.
                    e.insertRows(TableKind::Sections, 0, 1);
                    // After the blank row, the sample's third section sits at row 3, so the status
                    // counts it as row 4.
                    e.setCell(TableKind::Sections, 3, 2, "У9");
                  },
                  NetworkMode::Size, TableKind::Sections, 3, 2, "Участки, строка 4, Конец: неизвестный узел 'У9'"},
        FaultCase{"badCell", [](NetworkEditor& e) { e.setCell(TableKind::Nodes, 2, 1, "-3"); }, NetworkMode::Check,
                  TableKind::Nodes, 2, 1, "Узлы, строка 3, Нагрузка, нм3/ч: должно быть от 0 до 10000000 нм³/ч"},
        FaultCase{"missingLength", [](NetworkEditor& e) { e.setCell(TableKind::Sections, 1, 3, ""); },
                  NetworkMode::Size, TableKind::Sections, 1, 3, "Участки, строка 2, Длина, м: не задано"},
        FaultCase{"loopWhenSizing",
                  [](NetworkEditor& e) { e.paste(TableKind::Sections, 5, 0, "6\tУ3\tУ5\t100"); },
                  NetworkMode::Size, TableKind::Sections, 5, -1,
                  "Участки, строка 6: подбор диаметров возможен только для тупиковой сети, а участки '6', "},
        FaultCase{"unknownSource", [](NetworkEditor& e) { e.setSetting(Setting::SourceNode, "ГРП-2"); },
                  NetworkMode::Size, std::nullopt, -1, -1, "Узел питания: неизвестный узел 'ГРП-2'"},
        FaultCase{"checkWithoutDiameters", [](NetworkEditor&) {}, NetworkMode::Check, TableKind::Sections, 0, 6,
                  "Участки, строка 1, Диаметр, мм: не задано: для проверки нужен диаметр каждой трубы"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(NetworkEditor, savesWhatItOpenedWithTheKeysItDoesNotRead) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  const auto saved = editor.fileText();
  ASSERT_TRUE(saved.has_value());
  // Keys the editor does not read, at the top level and inside rows, are written back unchanged.
  EXPECT_NE(saved->find(R"("project": {"name":"Улица Мира"})"), std::string::npos) << *saved;
  EXPECT_NE(saved->find(R"("colour": "red")"), std::string::npos) << *saved;
  EXPECT_NE(saved->find(R"("note": "ГРП-5")"), std::string::npos) << *saved;

  // The opened network, and the same document read back from its texts, save alike.
  editor.setCell(TableKind::Nodes, 0, 1, "5");
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.fileText(), saved);

  NetworkEditor reopened;
  // Opening the saved text gives the same saved text and the same summary after sizing, so nothing
  // is lost or added in a round trip.
  ASSERT_TRUE(reopened.load(*saved));
  EXPECT_EQ(reopened.fileText(), saved);
  ASSERT_TRUE(reopened.calculate(NetworkMode::Size));
  ASSERT_TRUE(editor.calculate(NetworkMode::Size));
  EXPECT_EQ(reopened.summary(), editor.summary());
}

TEST(NetworkEditor, refusesAFileItCannotReadAndKeepsItsNetwork) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  // Version 2 is refused with a status naming the key, and the five loaded sections stay.
  EXPECT_FALSE(editor.load(R"({"format": "gaspipe-network", "version": 2})"));
  EXPECT_EQ(editor.status(), "Файл сети не прочитан: ключ version: версия 2 неизвестна (известна версия 1)");
  EXPECT_EQ(editor.rowCount(TableKind::Sections), 5);
}

TEST(NetworkEditor, exportsBothTablesAsCsvWithTheirResults) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  // A name with a comma and quotes forces CSV quoting: the field is wrapped in quotes and each
  // inner quote doubled.
  editor.setCell(TableKind::Nodes, 3, 0, "У3, \"тупик\"");
  editor.setCell(TableKind::Sections, 2, 2, "У3, \"тупик\"");
  const std::string nodes = editor.tableCsv(TableKind::Nodes, CsvFormat::plain());
  // The header gives file keys, figures use points, and an absent x or y is written as an empty
  // field.
  EXPECT_EQ(nodes.rfind("id,demand,x,y\r\nГРП,0,0,0\r\nУ1,12.5,,\r\n", 0), 0u) << nodes;
  EXPECT_NE(nodes.find("\r\n\"У3, \"\"тупик\"\"\",40,,\r\n"), std::string::npos) << nodes;
  ASSERT_TRUE(editor.calculate(NetworkMode::Size));
  const std::string sections = editor.tableCsv(TableKind::Sections, CsvFormat::plain());
  // After a calculation the sections table gains the result columns, from the pipe onwards, after
  // its input columns.
  EXPECT_EQ(sections.substr(0, sections.find('\r')),
            "id,from,to,length,path_flow,material,diameter,pipe,flow,velocity,reynolds,friction,loss");
  // Section 5: from У4 to У5, 280 m, path flow 5, steel, the given 100 mm, then its results.
  EXPECT_NE(sections.find("\r\n5,У4,У5,280,5,steel,100,"), std::string::npos) << sections;
}

TEST(NetworkEditor, marksOnTheSchematicWhatTheViewsColour) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  // A 20 Pa permissible loss for the whole network is too small for the sample.
  editor.setSetting(Setting::PermissibleLoss, "20");
  ASSERT_TRUE(editor.calculate(network::NetworkMode::Size));
  const Schematic schematic = editor.schematic();
  ASSERT_EQ(schematic.sections.size(), 5u);
  EXPECT_TRUE(schematic.nodes[0].source);
  EXPECT_TRUE(schematic.sections[4].mainDirection);
  EXPECT_FALSE(schematic.sections[1].mainDirection);
  // 20 Pa for the whole network: the far end's pressure falls below its limit.
  EXPECT_TRUE(schematic.nodes[5].pressureLow);
  // A section's label starts with the same pipe text the pipe column shows, followed by ", ".
  EXPECT_EQ(schematic.sections[4].label.rfind(editor.sectionResultText(4, SectionResultColumn::Pipe) + ", ", 0), 0u);
}


// A repeated id names the row that has it first as the table counts rows, a
// blank row above included, not the core's count of the rows it read.
struct RepeatCase {
  const char* name;
  TableKind table;
  int row;  // of the repeated id, after a blank row is put at the top
  const char* id;
  const char* status;
};

void PrintTo(const RepeatCase& c, std::ostream* out) { *out << c.name; }

class RepeatedId : public testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedId, namesTheFirstRowAsTheTableCountsIt) {
  const RepeatCase& c = GetParam();
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  // The blank row at the top moves every row down one, so the message must count it.
  editor.insertRows(c.table, 0, 1);
  editor.setCell(c.table, c.row, 0, c.id);
  EXPECT_FALSE(editor.calculate(NetworkMode::Size));
  EXPECT_EQ(editor.status(), c.status);
  // The repeated id gives one note, with the same text as the status and placed at the repeated
  // row.
  ASSERT_EQ(editor.notes().size(), 1u);
  EXPECT_EQ(editor.notes()[0].text, c.status);
  EXPECT_EQ(editor.notes()[0].table, c.table);
  EXPECT_EQ(editor.notes()[0].row, c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Repeats, RepeatedId,
    testing::Values(RepeatCase{"node", TableKind::Nodes, 5, "У2",
                               "Узлы, строка 6, Узел: id 'У2' повторяется: он уже есть у узла в строке 4"},
                    RepeatCase{"section", TableKind::Sections, 4, "1",
                               "Участки, строка 5, Участок: id '1' повторяется: он уже есть у участка в строке 2"}),
    [](const testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

// The run's findings: one Russian sentence in the status line, and each
// violation a note at the row of its node or section.
TEST(NetworkEditor, namesEachViolationAtItsRowAndSaysTheRestInOneSentence) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  editor.insertRows(TableKind::Nodes, 2, 1);  // a blank row: the nodes below move down one
  editor.setSetting(Setting::PermissibleLoss, "20");
  // The calculation succeeds, and the pressure violations are reported as notes rather than as a
  // fault.
  ASSERT_TRUE(editor.calculate(NetworkMode::Size)) << editor.status();
  const std::string& status = editor.status();
  // The status opens with the main direction's node ids and its total length, 680 m.
  EXPECT_EQ(status.rfind("Диаметры подобраны; основное направление: 'ГРП' - 'У1' - 'У4' - 'У5', 680 м, R = ", 0), 0u)
      << status;
  EXPECT_EQ(status.find('\n'), std::string::npos) << status;
  ASSERT_FALSE(editor.notes().empty());
  EXPECT_NE(status.find("; замечаний: " + std::to_string(editor.notes().size()) + ", они перечислены ниже."),
            std::string::npos)
      << status;
  // Every note is a node below its limit. The note's row indexes the table directly, so the id
  // read there and the 1-based row in the text both include the blank row.
  for (const EditorNote& note : editor.notes()) {
    SCOPED_TRACE(note.text);
    ASSERT_EQ(note.table, TableKind::Nodes);
    const std::string& id = editor.cell(TableKind::Nodes, note.row, 0);
    ASSERT_NE(editor.nodeResult(note.row), nullptr);
    EXPECT_FALSE(editor.nodeResult(note.row)->ok);
    EXPECT_EQ(note.text.rfind("Узлы, строка " + std::to_string(note.row + 1) + ": узел '" + id + "': давление ", 0), 0u);
    EXPECT_NE(note.text.find(" ниже наименьшего допустимого "), std::string::npos);
  }
}

// The summary's demand and flow out of the source: what the nodes and the
// path flows take, and what the run carries out of the source, whichever
// way the sections at the source are written.
struct BalanceCase {
  const char* name;
  NetworkMode mode;
  bool reversed;  // the first section written towards the source
};

void PrintTo(const BalanceCase& c, std::ostream* out) { *out << c.name; }

class SummaryBalance : public testing::TestWithParam<BalanceCase> {};

TEST_P(SummaryBalance, givesTheDemandAndTheFlowOutOfTheSource) {
  const BalanceCase& c = GetParam();
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  // Pasting at column 1 swaps the first section's from and to, so it points at the source.
  if (c.reversed) editor.paste(TableKind::Sections, 0, 1, "У1\tГРП");
  if (c.mode == NetworkMode::Check) {
    // The check needs diameters, and the closing section carries a path flow of 7, which the check
    // totals include.
    for (int row = 0; row < 5; ++row) editor.setCell(TableKind::Sections, row, 6, "100");
    editor.paste(TableKind::Sections, 5, 0, "6\tУ3\tУ5\t100\t7\tsteel\t80");
  }
  ASSERT_TRUE(editor.calculate(c.mode)) << editor.status();
  // 138 of the nodes and 113.56 of the path flows, 7 more on the closing section.
  const std::string total = c.mode == NetworkMode::Check ? "258,56" : "251,56";  // the window's decimal comma
  // The network's demand and the flow out of the source must agree whichever way the source
  // section is written.
  EXPECT_NE(editor.summary().find("; нагрузка сети " + total + " нм3/ч, из источника " + total + " нм3/ч"),
            std::string::npos)
      << editor.summary();
}

INSTANTIATE_TEST_SUITE_P(
    Balances, SummaryBalance,
    testing::Values(BalanceCase{"sized", NetworkMode::Size, false}, BalanceCase{"sizedReversed", NetworkMode::Size, true},
                    BalanceCase{"checked", NetworkMode::Check, false},
                    BalanceCase{"checkedReversed", NetworkMode::Check, true}),
    [](const testing::TestParamInfo<BalanceCase>& info) { return std::string(info.param.name); });

// Nodes the sections name but the nodes table lacks: each once, in the
// order first named, the source's own first, ids read as the core reads them.
struct MissingCase {
  const char* name;
  std::function<void(NetworkEditor&)> edit;
  // Expected ids in the order the sections first name them, the source's own first.
  std::vector<std::string> missing;
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class MissingNodes : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingNodes, areListedEachOnce) {
  const MissingCase& c = GetParam();
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  c.edit(editor);
  // The list is compared whole, so both order and duplicates are checked.
  EXPECT_EQ(editor.missingNodes(), c.missing);
}

INSTANTIATE_TEST_SUITE_P(
    Missing, MissingNodes,
    testing::Values(
        MissingCase{"none", [](NetworkEditor&) {}, {}},
        MissingCase{"pasted", [](NetworkEditor& e) { e.paste(TableKind::Sections, 5, 0, "6\tУ5\tУ7\t10\n7\tУ7\tУ6\t10\n8\tУ3\t У7 \t5"); },
                    {"У7", "У6"}},
        MissingCase{"sourceAndBlankRowsLeftOut",
                    [](NetworkEditor& e) {
                      e.setSetting(Setting::SourceNode, "ГРП-2");
                      // Blank section rows name no node and must add nothing to the list.
                      e.insertRows(TableKind::Sections, 2, 2);
                      e.setCell(TableKind::Nodes, 2, 0, "  ");  // У2's row left without an id
                      e.setCell(TableKind::Nodes, 2, 1, "");
                    },
                    {"ГРП-2", "У2"}}),
    [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// Sections pasted without their nodes: the status line lists every missing
// node at once; «Добавить узлы» adds them all with demand 0 as one edit,
// names them, and the network sizes.
TEST(NetworkEditor, addsTheMissingNodesInOneEdit) {
  NetworkEditor editor;
  std::string block;
  // A chain of 25 sections ГРП, У1 … У25, pasted with no nodes for them.
  for (int i = 1; i <= 25; ++i) {
    block += std::to_string(i) + "\t" + (i == 1 ? "ГРП" : "У" + std::to_string(i - 1)) + "\tУ" + std::to_string(i) + "\t40\t2\n";
  }
  editor.paste(TableKind::Sections, 0, 0, block);
  // ГРП is already in a new editor's node table, so exactly У1 to У25 are missing.
  ASSERT_EQ(editor.missingNodes().size(), 25u);
  EXPECT_EQ(editor.status().rfind("В таблице узлов нет 'У1', 'У2', ", 0), 0u) << editor.status();
  // The status lists the first twenty ids, then the count of the rest and the total.
  EXPECT_NE(editor.status().find(", 'У20' и ещё 5 (всего 25); «Добавить узлы» добавит их с нагрузкой 0."), std::string::npos)
      << editor.status();
  EXPECT_FALSE(editor.calculate(NetworkMode::Size));

  const std::size_t edits = editor.history().doneCount();
  EXPECT_EQ(editor.addMissingNodes(), 25);
  // All 25 rows are added by one command.
  EXPECT_EQ(editor.history().doneCount(), edits + 1);
  EXPECT_TRUE(editor.missingNodes().empty());
  // ГРП plus the 25 added nodes, in the order they are first named, each with demand 0.
  ASSERT_EQ(editor.rowCount(TableKind::Nodes), 26);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(editor.cell(TableKind::Nodes, row, 0), "У" + std::to_string(row));
    EXPECT_EQ(editor.cell(TableKind::Nodes, row, 1), "0");
  }
  EXPECT_EQ(editor.status().rfind("Добавлены узлы с нагрузкой 0: 'У1', 'У2', ", 0), 0u) << editor.status();
  ASSERT_EQ(editor.notes().size(), 25u);
  // The last added node is at row index 25, which the note counts as row 26.
  EXPECT_EQ(editor.notes()[24].text, "Узлы, строка 26: добавлен узел 'У25'");
  EXPECT_EQ(editor.notes()[24].row, 25);
  // With nothing missing, a second call adds nothing and records no command.
  EXPECT_EQ(editor.addMissingNodes(), 0);
  EXPECT_EQ(editor.history().doneCount(), edits + 1);
  ASSERT_TRUE(editor.calculate(NetworkMode::Size)) << editor.status();

  ASSERT_TRUE(editor.undo());
  // One undo removes all 25 nodes, leaving only ГРП, and the list of missing nodes is back.
  EXPECT_EQ(editor.rowCount(TableKind::Nodes), 1);
  EXPECT_EQ(editor.missingNodes().size(), 25u);
}

}  // namespace
}  // namespace gaspipe::netedit
