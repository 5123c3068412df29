/*
 * Checks CSV export and import of the editor's node and section tables in two formats. The
 * parameterised test edits kTree, sizes it and exports both tables. It then reads them back with
 * the network file's CSV readers and reopens them in a fresh editor, comparing fields through
 * tablesOf, summaries and re-exported bytes. The other tests cover the decimal mark of result
 * columns, a refused table leaving the draft and undo history as they were, and how csvTableOf
 * tells a table from a network file by its header.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "netedit/NetworkEditor.h"
#include "network/NetworkCsvReader.h"
#include "SampleNetworks.h"

namespace gaspipe::netedit {
namespace {

using network::NetworkMode;

// The tables of a network as one text: every field the CSV tables carry.
std::string tablesOf(const std::vector<network::NetworkNode>& nodes, const std::vector<network::NetworkSection>& sections) {
  std::string text;
  // std::to_string prints six decimals, so numbers compare equal once they agree to that
  // precision; an empty optional prints as "-".
  auto number = [](double value) { return std::to_string(value); };
  auto optional = [&](const std::optional<double>& value) { return value ? number(*value) : std::string("-"); };
  for (const auto& node : nodes) {
    text += "node " + node.id + " " + number(node.demand) + " " + optional(node.x) + " " + optional(node.y) + "\n";
  }
  for (const auto& s : sections) {
    text += "section " + s.id + " " + s.from + " " + s.to + " " + number(s.length) + " " + number(s.pathFlow) + " " +
            std::string(flow::pipeMaterialName(s.material)) + " " + optional(s.diameter) + "\n";
  }
  return text;
}

// One export format and the text it must produce: the sections header line, plus a section row and
// a node row to be found in the tables.
struct FormatCase {
  const char* name;
  CsvFormat format;
  const char* sectionsHeader;
  const char* sectionRow;  // a section's input cells as exported
  const char* nodeRow;
};

// gtest prints the parameter through this overload, so messages show the case name instead of its
// bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class TableExport : public testing::TestWithParam<FormatCase> {};

// Both tables exported after a sizing (the result columns follow), then read
// by the network file's CSV reader and opened in a new window: the same network.
TEST_P(TableExport, opensAgainAsTheSameNetwork) {
  const FormatCase& c = GetParam();
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  // Ids holding the separators and a quote stay one cell.
  editor.setCell(TableKind::Nodes, 3, 0, "У3; \"тупик\", 1");
  editor.setCell(TableKind::Sections, 2, 2, "У3; \"тупик\", 1");
  // A place typed with a decimal comma.
  editor.setCell(TableKind::Nodes, 4, 2, "12,75");
  // Row 4 is У4, and columns 2 and 3 are its x and y, exported as 12,75 and -3,5 or as 12.75 and
  // -3.5 depending on the format.
  editor.setCell(TableKind::Nodes, 4, 3, "-3,5");
  ASSERT_TRUE(editor.calculate(NetworkMode::Size)) << editor.status();
  const network::Network original = editor.calculatedNetwork();
  const std::string sections = editor.tableCsv(TableKind::Sections, c.format);
  const std::string nodes = editor.tableCsv(TableKind::Nodes, c.format);

  const std::string bom = c.format.byteOrderMark ? "\xEF\xBB\xBF" : "";
  // Records end in "\r\n", so the text before the first '\r' is the header line, opened by the
  // byte order mark when the format asks for one.
  EXPECT_EQ(sections.substr(0, sections.find('\r')), bom + c.sectionsHeader);
  EXPECT_NE(sections.find(c.sectionRow), std::string::npos) << sections;
  EXPECT_NE(nodes.find(c.nodeRow), std::string::npos) << nodes;

  network::Network read;
  // Each reader returns false when it finds nothing wrong.
  ASSERT_FALSE(network::readSectionsCsv(sections, "Участки.csv", read.sections));
  ASSERT_FALSE(network::readNodesCsv(nodes, "Узлы.csv", read.nodes));
  EXPECT_EQ(tablesOf(read.nodes, read.sections), tablesOf(original.nodes, original.sections));
  // Result columns are left out, not kept as keys of the file.
  for (const auto& node : read.nodes) EXPECT_TRUE(node.extra.empty()) << node.id;
  for (const auto& section : read.sections) EXPECT_TRUE(section.extra.empty()) << section.id;

  // «Открыть…» in a new window, nodes and then sections: each fills its table.
  NetworkEditor reopened;
  ASSERT_TRUE(reopened.load(nodes)) << reopened.status();
  EXPECT_EQ(reopened.status(), "Таблица «Узлы» прочитана, строк: 6");
  ASSERT_TRUE(reopened.load(sections)) << reopened.status();
  // The tables carry no settings, so each one is copied from the first editor before sizing, or
  // the two results could differ.
  for (int setting = 0; setting < kSettingCount; ++setting) {
    reopened.setSetting(static_cast<Setting>(setting), editor.setting(static_cast<Setting>(setting)));
  }
  ASSERT_TRUE(reopened.calculate(NetworkMode::Size)) << reopened.status();
  EXPECT_EQ(tablesOf(reopened.calculatedNetwork().nodes, reopened.calculatedNetwork().sections),
            tablesOf(original.nodes, original.sections));
  EXPECT_EQ(reopened.summary(), editor.summary());
  // Reopened, it exports the same bytes.
  EXPECT_EQ(reopened.tableCsv(TableKind::Sections, c.format), sections);
}

// Tests are named after each case. A cell holding a separator or a quote is quoted, with its inner
// quotes doubled; the formats differ in separator and decimal mark.
INSTANTIATE_TEST_SUITE_P(
    Formats, TableExport,
    testing::Values(
        FormatCase{"russian", CsvFormat::russian(),
                   "id;from;to;length;path_flow;material;diameter;pipe;flow;velocity;reynolds;friction;loss",
                   "\r\n3;У2;\"У3; \"\"тупик\"\", 1\";300;10;polyethylene;;", "\r\nУ4;0;12,75;-3,5;"},
        FormatCase{"plain", CsvFormat::plain(),
                   "id,from,to,length,path_flow,material,diameter,pipe,flow,velocity,reynolds,friction,loss",
                   "\r\n3,У2,\"У3; \"\"тупик\"\", 1\",300,10,polyethylene,,", "\r\nУ4,0,12.75,-3.5,"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(TableExport, writesResultsWithTheFormatsDecimalMark) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  ASSERT_TRUE(editor.calculate(NetworkMode::Size));
  editor.setDecimalMark(DecimalMark::Point);
  const std::string pressure = editor.nodeResultText(1);
  ASSERT_NE(pressure.find('.'), std::string::npos);
  std::string comma = pressure;
  // Only the first point is swapped, turning the pressure as the window shows it into its comma
  // form.
  comma[comma.find('.')] = ',';
  // Whichever mark the window shows.
  for (const DecimalMark mark : {DecimalMark::Point, DecimalMark::Comma}) {
    editor.setDecimalMark(mark);
    const std::string russian = editor.tableCsv(TableKind::Nodes, CsvFormat::russian());
    const std::string plain = editor.tableCsv(TableKind::Nodes, CsvFormat::plain());
    // Whatever mark the window uses, the russian format writes decimal commas and the plain one
    // points; У1 has no place, so its x and y cells are empty.
    EXPECT_EQ(russian.substr(0, russian.find('\r')), "\xEF\xBB\xBFid;demand;x;y;pressure");
    EXPECT_NE(russian.find("\r\nУ1;12,5;;;" + comma + "\r\n"), std::string::npos) << russian;
    EXPECT_NE(plain.find("\r\nУ1,12.5,,," + pressure + "\r\n"), std::string::npos) << plain;
  }
}

TEST(TableExport, aTableTheCoreRefusesLeavesTheNetworkAsItWas) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  const std::string before = editor.draftText();
  // A BOM and semicolons make this a sections table, and its second row has length -5, which the
  // core refuses.
  EXPECT_FALSE(editor.load("\xEF\xBB\xBFid;from;to;length\r\n1;ГРП;У1;150\r\n2;У1;У2;-5\r\n"));
  // The core's reason follows the table, line and column it found.
  EXPECT_EQ(editor.status().rfind("Таблица не прочитана: Участки, строка 2, столбец length: должно быть от 0,01 до 100000 м", 0), 0u) << editor.status();
  EXPECT_EQ(editor.draftText(), before);
  // One table opened is one step back.
  ASSERT_TRUE(editor.load("id,from,to,length\r\n1,ГРП,У1,150\r\n"));
  // Loading a sections table replaces only that table: its one row is there and the six nodes of
  // kTree remain.
  EXPECT_EQ(editor.rowCount(TableKind::Sections), 1);
  EXPECT_EQ(editor.rowCount(TableKind::Nodes), 6);
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.draftText(), before);
}

TEST(TableExport, tellsATableFromANetworkFileByItsHeader) {
  const struct {
    const char* text;
    std::optional<TableKind> table;
  } cases[] = {
      {"id;from;to;length\r\n", TableKind::Sections},
      {"\xEF\xBB\xBF\"id\",\"from\",\"to\"\n", TableKind::Sections},
      {"id,demand,x,y\n", TableKind::Nodes},
      {"  {\"format\": \"gaspipe-network\"}", std::nullopt},
      {"\xEF\xBB\xBF{}", std::nullopt},
      {"name,value\n", std::nullopt},
      {"", std::nullopt},
  };
  // Either separator, quoted names, a byte order mark and either line ending still mark a table.
  // JSON with leading spaces or a BOM, an unknown header and empty text give no table.
  for (const auto& c : cases) EXPECT_EQ(csvTableOf(c.text), c.table) << c.text;
}

}  // namespace
}  // namespace gaspipe::netedit
