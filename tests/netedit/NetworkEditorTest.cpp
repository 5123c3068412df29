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
    EXPECT_FALSE(hint.has_value()) << *hint;
  }
}

struct CellCase {
  const char* name;
  TableKind table;
  int column;
  const char* text;
  const char* hint;  // nullptr for a good cell
};

void PrintTo(const CellCase& c, std::ostream* out) { *out << c.name; }

class CellHint : public testing::TestWithParam<CellCase> {};

TEST_P(CellHint, isTheCoreMessageForTheCell) {
  const CellCase& c = GetParam();
  NetworkEditor editor;
  editor.insertRows(c.table, 0, 1);
  // A row with something in it, so that the cell is judged.
  editor.setCell(c.table, 0, 0, "x");
  editor.setCell(c.table, 0, c.column, c.text);
  expectHint(editor.cellHint(c.table, 0, c.column), c.hint);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellHint,
    testing::Values(CellCase{"lengthZero", TableKind::Sections, 3, "0", "must be from 0.01 to 100000 m"},
                    CellCase{"lengthText", TableKind::Sections, 3, "abc", "'abc' is not a finite number"},
                    CellCase{"lengthDecimalComma", TableKind::Sections, 3, "1,5", nullptr},
                    CellCase{"lengthSpaces", TableKind::Sections, 3, " 12.5 ", nullptr},
                    CellCase{"lengthMissing", TableKind::Sections, 3, "", "missing"},
                    CellCase{"pathFlowNegative", TableKind::Sections, 4, "-1", "must be from 0 to 10000000 nm3/h"},
                    CellCase{"materialUnknown", TableKind::Sections, 5, "copper",
                             "must be \"steel\" or \"polyethylene\""},
                    CellCase{"diameterEmpty", TableKind::Sections, 6, "", nullptr},
                    CellCase{"fromWithSemicolon", TableKind::Sections, 1, "a;\"b\"", nullptr},
                    CellCase{"demandNegative", TableKind::Nodes, 1, "-2,5", "must be from 0 to 10000000 nm3/h"},
                    CellCase{"xNegative", TableKind::Nodes, 2, "-20", nullptr},
                    CellCase{"yText", TableKind::Nodes, 3, "north", "'north' is not a finite number"}),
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
  editor.setSetting(c.setting, c.text);
  expectHint(editor.settingHint(c.setting), c.hint);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingHint,
    testing::Values(SettingCase{"alphaAboveOne", Setting::Alpha, "1,2", "must be from 0 to 1"},
                    SettingCase{"alphaDecimalComma", Setting::Alpha, "0,5", nullptr},
                    SettingCase{"densityZero", Setting::Density, "0", "must be from 0.01 to 10 kg/nm3"},
                    SettingCase{"localLossesNegative", Setting::LocalLosses, "-5", "must be from 0 to 100 %"},
                    SettingCase{"pressureText", Setting::SourcePressure, "много", "'много' is not a finite number"},
                    SettingCase{"permissibleLossEmpty", Setting::PermissibleLoss, "", nullptr},
                    SettingCase{"sourceEmpty", Setting::SourceNode, " ", "missing"}),
    [](const testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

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
  for (int i = 1; i <= 10; ++i) {
    const std::string from = i == 1 ? "ГРП" : i <= 6 ? "У" + std::to_string(i - 1) : "У3";
    const std::string to = "У" + std::to_string(i);
    const std::string length = std::to_string(40 + 13 * i) + ",5";
    const std::string pathFlow = std::to_string(3 * i) + ",25";
    sections += std::to_string(i) + "\t" + from + "\t" + to + "\t" + length + "\t" + pathFlow + "\tsteel\r\n";
    nodes += to + "\t" + std::to_string(i) + ",5\n";
    file += R"(, {"id": ")" + to + R"(", "demand": )" + std::to_string(i) + ".5}";
    fileSections += std::string(i == 1 ? "" : ", ") + R"({"id": ")" + std::to_string(i) + R"(", "from": ")" + from +
                    R"(", "to": ")" + to + R"(", "length": )" + std::to_string(40 + 13 * i) + ".5, \"path_flow\": " +
                    std::to_string(3 * i) + ".25}";
  }
  file += "], \"sections\": [" + fileSections + "]}";
  editor.paste(TableKind::Sections, 0, 0, sections);
  editor.paste(TableKind::Nodes, 1, 0, nodes);
  ASSERT_EQ(editor.rowCount(TableKind::Sections), 10);
  ASSERT_EQ(editor.rowCount(TableKind::Nodes), 11);

  ASSERT_TRUE(editor.calculate(NetworkMode::Size)) << editor.status();
  const network::NetworkResult expected = coreRun(file.c_str(), NetworkMode::Size);
  for (int row = 0; row < 10; ++row) {
    SCOPED_TRACE(row);
    ASSERT_NE(editor.sectionResult(row), nullptr);
    EXPECT_EQ(editor.sectionResult(row)->diameter, expected.sections[row].diameter);
    EXPECT_EQ(editor.sectionResult(row)->loss, expected.sections[row].loss);
    EXPECT_EQ(editor.sectionResultText(row, SectionResultColumn::Pipe), expected.sections[row].pipe->label);
  }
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
    sections += std::to_string(i) + "\t" + (i == 1 ? "ГРП" : std::to_string(i - 1)) + "\t" + std::to_string(i) + "\t50\n";
    nodes += std::to_string(i) + "\t1\n";
  }
  editor.paste(TableKind::Sections, 0, 0, sections);
  editor.paste(TableKind::Nodes, 1, 0, nodes);
  ASSERT_TRUE(editor.calculate(NetworkMode::Size)) << editor.status();
  EXPECT_NE(editor.summary().find("главное направление ГРП – 1 – 2 – 3 – 4 – … (ещё 4) – 9 – 10 – 11 – 12, R = "),
            std::string::npos)
      << editor.summary();
}

TEST(NetworkEditor, anEditClearsTheResults) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  ASSERT_TRUE(editor.calculate(NetworkMode::Size));
  editor.setCell(TableKind::Sections, 0, 3, "160");
  EXPECT_FALSE(editor.hasResults());
  EXPECT_EQ(editor.sectionResult(0), nullptr);
  EXPECT_EQ(editor.sectionResultText(0, SectionResultColumn::Pipe), "");
}

struct FaultCase {
  const char* name;
  std::function<void(NetworkEditor&)> edit;
  NetworkMode mode;
  std::optional<TableKind> table;
  int row;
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
  EXPECT_EQ(editor.status().substr(0, std::strlen(c.status)), c.status);
  ASSERT_TRUE(editor.fault().has_value());
  EXPECT_EQ(editor.fault()->table, c.table);
  EXPECT_EQ(editor.fault()->row, c.row);
  EXPECT_EQ(editor.fault()->column, c.column);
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
                    e.setCell(TableKind::Sections, 3, 2, "У9");
                  },
                  NetworkMode::Size, TableKind::Sections, 3, 2, "Участки, строка 4, Конец: unknown node 'У9'"},
        FaultCase{"badCell", [](NetworkEditor& e) { e.setCell(TableKind::Nodes, 2, 1, "-3"); }, NetworkMode::Check,
                  TableKind::Nodes, 2, 1, "Узлы, строка 3, Нагрузка, нм3/ч: must be from 0 to 10000000 nm3/h"},
        FaultCase{"missingLength", [](NetworkEditor& e) { e.setCell(TableKind::Sections, 1, 3, ""); },
                  NetworkMode::Size, TableKind::Sections, 1, 3, "Участки, строка 2, Длина, м: missing"},
        FaultCase{"loopWhenSizing",
                  [](NetworkEditor& e) { e.paste(TableKind::Sections, 5, 0, "6\tУ3\tУ5\t100"); },
                  NetworkMode::Size, std::nullopt, -1, -1,
                  "sizing needs a tree, but sections '6', "},
        FaultCase{"unknownSource", [](NetworkEditor& e) { e.setSetting(Setting::SourceNode, "ГРП-2"); },
                  NetworkMode::Size, std::nullopt, -1, -1, "Узел питания: unknown node 'ГРП-2'"},
        FaultCase{"checkWithoutDiameters", [](NetworkEditor&) {}, NetworkMode::Check, TableKind::Sections, 0, 6,
                  "Участки, строка 1, Диаметр, мм: missing: checking needs every pipe's diameter"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(NetworkEditor, savesWhatItOpenedWithTheKeysItDoesNotRead) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  const auto saved = editor.fileText();
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find(R"("project": {"name":"Улица Мира"})"), std::string::npos) << *saved;
  EXPECT_NE(saved->find(R"("colour": "red")"), std::string::npos) << *saved;
  EXPECT_NE(saved->find(R"("note": "ГРП-5")"), std::string::npos) << *saved;

  // The opened network, and the same document read back from its texts, save alike.
  editor.setCell(TableKind::Nodes, 0, 1, "5");
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.fileText(), saved);

  NetworkEditor reopened;
  ASSERT_TRUE(reopened.load(*saved));
  EXPECT_EQ(reopened.fileText(), saved);
  ASSERT_TRUE(reopened.calculate(NetworkMode::Size));
  ASSERT_TRUE(editor.calculate(NetworkMode::Size));
  EXPECT_EQ(reopened.summary(), editor.summary());
}

TEST(NetworkEditor, refusesAFileItCannotReadAndKeepsItsNetwork) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  EXPECT_FALSE(editor.load(R"({"format": "gaspipe-network", "version": 2})"));
  EXPECT_EQ(editor.status(), "Файл сети не прочитан: /version: version 2 is not known (1 is)");
  EXPECT_EQ(editor.rowCount(TableKind::Sections), 5);
}

TEST(NetworkEditor, exportsBothTablesAsCsvWithTheirResults) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  editor.setCell(TableKind::Nodes, 3, 0, "У3, \"тупик\"");
  editor.setCell(TableKind::Sections, 2, 2, "У3, \"тупик\"");
  const std::string nodes = editor.tableCsv(TableKind::Nodes, CsvFormat::plain());
  EXPECT_EQ(nodes.rfind("id,demand,x,y\r\nГРП,0,0,0\r\nУ1,12.5,,\r\n", 0), 0u) << nodes;
  EXPECT_NE(nodes.find("\r\n\"У3, \"\"тупик\"\"\",40,,\r\n"), std::string::npos) << nodes;
  ASSERT_TRUE(editor.calculate(NetworkMode::Size));
  const std::string sections = editor.tableCsv(TableKind::Sections, CsvFormat::plain());
  EXPECT_EQ(sections.substr(0, sections.find('\r')),
            "id,from,to,length,path_flow,material,diameter,pipe,flow,velocity,reynolds,friction,loss");
  EXPECT_NE(sections.find("\r\n5,У4,У5,280,5,steel,100,"), std::string::npos) << sections;
}

TEST(NetworkEditor, marksOnTheSchematicWhatTheViewsColour) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  editor.setSetting(Setting::PermissibleLoss, "20");
  ASSERT_TRUE(editor.calculate(network::NetworkMode::Size));
  const Schematic schematic = editor.schematic();
  ASSERT_EQ(schematic.sections.size(), 5u);
  EXPECT_TRUE(schematic.nodes[0].source);
  EXPECT_TRUE(schematic.sections[4].mainDirection);
  EXPECT_FALSE(schematic.sections[1].mainDirection);
  // 20 Pa for the whole network: the far end's pressure falls below its limit.
  EXPECT_TRUE(schematic.nodes[5].pressureLow);
  EXPECT_EQ(schematic.sections[4].label.rfind(editor.sectionResultText(4, SectionResultColumn::Pipe) + ", ", 0), 0u);
}

}  // namespace
}  // namespace gaspipe::netedit
