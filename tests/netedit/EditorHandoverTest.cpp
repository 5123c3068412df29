#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "SampleNetworks.h"
#include "netedit/CellRules.h"
#include "netedit/MaterialCell.h"
#include "netedit/NetworkEditor.h"
#include "netedit/SizedDiameters.h"
#include "network/NetworkJsonReader.h"

namespace gaspipe::netedit {
namespace {

using network::NetworkMode;
constexpr int kMaterial = static_cast<int>(SectionColumn::Material);
constexpr int kDiameter = static_cast<int>(SectionColumn::Diameter);

network::Network savedNetwork(NetworkEditor& editor) {
  const auto text = editor.fileText();
  EXPECT_TRUE(text.has_value()) << editor.status();
  auto read = network::readNetworkJson(text.value_or(""));
  EXPECT_TRUE(std::holds_alternative<network::Network>(read));
  return std::get<network::Network>(std::move(read));
}

// «Принять диаметры» after a sizing writes each chosen pipe's inner diameter
// as a short figure that is still that catalogue pipe; all the cells are one
// undo step; the sizing stays shown; and the network, closed into a loop,
// is checked with the sized pipes without a diameter typed by hand.
TEST(AcceptedDiameters, carryTheSizingIntoTheCheckOfALoop) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  EXPECT_EQ(editor.acceptDiameters(), 0);  // nothing sized yet
  EXPECT_EQ(editor.history().doneCount(), 1u);
  ASSERT_TRUE(editor.calculate(NetworkMode::Size)) << editor.status();
  std::vector<double> sized;
  for (int row = 0; row < 5; ++row) sized.push_back(editor.sectionResult(row)->diameter);
  const std::string pipe0 = editor.sectionResultText(0, SectionResultColumn::Pipe);

  // Four cells change: the fifth section's 100 mm was typed, and stays as typed.
  EXPECT_EQ(editor.acceptDiameters(), 4);
  EXPECT_EQ(editor.cell(TableKind::Sections, 4, kDiameter), "100");
  EXPECT_TRUE(editor.hasResults());
  EXPECT_EQ(editor.sectionResultText(0, SectionResultColumn::Pipe), pipe0);
  EXPECT_EQ(editor.status(), "Диаметры приняты: участков 4.");
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    const std::string& text = editor.cell(TableKind::Sections, row, kDiameter);
    EXPECT_LE(text.size(), 6u) << text;
    const auto typed = CellRules::number(text);
    ASSERT_TRUE(typed.has_value());
    EXPECT_NEAR(*typed, sized[row], 1e-9);
  }
  EXPECT_EQ(editor.acceptDiameters(), 0);  // accepted already

  // One undo step brings back every empty cell, one redo all four.
  ASSERT_TRUE(editor.undo());
  for (int row = 0; row < 4; ++row) EXPECT_EQ(editor.cell(TableKind::Sections, row, kDiameter), "");
  ASSERT_TRUE(editor.redo());
  for (int row = 0; row < 4; ++row) EXPECT_FALSE(editor.cell(TableKind::Sections, row, kDiameter).empty());

  // A closing section of its own pipe; the check runs on the sized ones.
  editor.paste(TableKind::Sections, 5, 0, "6\tУ3\tУ5\t120\t0\tсталь\t50");
  ASSERT_TRUE(editor.calculate(NetworkMode::Check)) << editor.status();
  ASSERT_EQ(editor.result()->loops.size(), 1u);
  EXPECT_EQ(editor.sectionResultText(0, SectionResultColumn::Pipe), pipe0);
  for (int row = 0; row < 5; ++row) EXPECT_EQ(editor.sectionResult(row)->diameter, keptDiameter(sized[row]));
}

// A pipe's inner diameter is its outer less twice its wall, a sum that seldom
// comes out as a short decimal: kept to 0.1 µm it reads as the maker's figure.
TEST(AcceptedDiameters, keepTheMakersFigure) {
  for (const auto material : {flow::PipeMaterial::Steel, flow::PipeMaterial::Polyethylene}) {
    for (const auto& pipe : flow::PipeCatalogue::standard().pipes(material)) {
      const double kept = keptDiameter(pipe.innerMm());
      EXPECT_NEAR(kept, pipe.innerMm(), 1e-9) << pipe.label;
      EXPECT_EQ(kept, std::round(pipe.innerMm() * 100) / 100) << pipe.label;
    }
  }
}

struct MaterialCase {
  const char* typed;
  flow::PipeMaterial material;
};

// «сталь» and «полиэтилен» in any case, and the file's keywords, are the same
// material; the table shows the Russian word and the file keeps the keyword.
TEST(MaterialColumn, acceptsTheRussianWordsInAnyCaseAndSavesTheKeywords) {
  const MaterialCase cases[] = {{"сталь", flow::PipeMaterial::Steel},
                                {"СТАЛЬ", flow::PipeMaterial::Steel},
                                {" Сталь ", flow::PipeMaterial::Steel},
                                {"Steel", flow::PipeMaterial::Steel},
                                {"полиэтилен", flow::PipeMaterial::Polyethylene},
                                {"ПолиЭтиЛен", flow::PipeMaterial::Polyethylene},
                                {"POLYETHYLENE", flow::PipeMaterial::Polyethylene},
                                {"pe", flow::PipeMaterial::Polyethylene}};
  for (const MaterialCase& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(materialOfCell(c.typed), c.material);
    NetworkEditor editor;
    ASSERT_TRUE(editor.load(samples::kTree));
    editor.setCell(TableKind::Sections, 1, kMaterial, c.typed);
    EXPECT_FALSE(editor.cellHint(TableKind::Sections, 1, kMaterial).has_value());
    EXPECT_EQ(savedNetwork(editor).sections[1].material, c.material);
    EXPECT_NE(editor.tableCsv(TableKind::Sections, CsvFormat::plain()).find(",150,20," + std::string(flow::pipeMaterialName(c.material)) + ","),
              std::string::npos);
  }
  for (const char* wrong : {"медь", "стал", "steel pipe"}) {
    EXPECT_FALSE(materialOfCell(wrong).has_value()) << wrong;
    NetworkEditor editor;
    editor.paste(TableKind::Sections, 0, 0, std::string("1\tГРП\tУ1\t100\t0\t") + wrong);
    EXPECT_TRUE(editor.cellHint(TableKind::Sections, 0, kMaterial).has_value()) << wrong;
  }
  NetworkEditor opened;
  ASSERT_TRUE(opened.load(samples::kTree));
  EXPECT_EQ(opened.cell(TableKind::Sections, 0, kMaterial), "сталь");
  EXPECT_EQ(opened.cell(TableKind::Sections, 2, kMaterial), "полиэтилен");
  EXPECT_EQ(opened.fileText()->find("сталь"), std::string::npos);
}

// A pasted polyethylene section in Russian is sized as the keyword's.
TEST(MaterialColumn, sizesTheRussianWordAsTheKeyword) {
  NetworkEditor russian;
  NetworkEditor keyword;
  for (auto [editor, word] : {std::pair{&russian, "ПОЛИЭТИЛЕН"}, std::pair{&keyword, "polyethylene"}}) {
    ASSERT_TRUE(editor->load(samples::kTree));
    editor->setCell(TableKind::Sections, 0, kMaterial, word);
    ASSERT_TRUE(editor->calculate(NetworkMode::Size)) << editor->status();
  }
  EXPECT_NE(russian.sectionResultText(0, SectionResultColumn::Pipe).find("SDR"), std::string::npos);
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(russian.sectionResultText(row, SectionResultColumn::Pipe),
              keyword.sectionResultText(row, SectionResultColumn::Pipe));
  }
}

struct PasteCase {
  const char* name;
  TableKind table;
  int row;     // where the pasting cell is
  int column;  // the column last active
  int landsAt; // the column the block's first cell lands in
};

// A block pasted where there is no row yet (an empty table after «Новая
// сеть», or past the last row) starts at the first column, whichever column
// was active; over existing rows it starts at the current cell.
TEST(Paste, pastTheLastRowStartsAtTheFirstColumn) {
  const PasteCase cases[] = {{"emptySections", TableKind::Sections, 0, kDiameter, 0},
                             {"pastTheLastNode", TableKind::Nodes, 1, 3, 0},
                             {"overTheSourceNode", TableKind::Nodes, 0, 1, 1}};
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkEditor editor;
    ASSERT_TRUE(editor.load(samples::kTree));
    editor.newNetwork();
    editor.paste(c.table, c.row, c.column, "1\t2\t3\n4\t5\t6\n");
    ASSERT_EQ(editor.rowCount(c.table), c.row + 2);
    for (int line = 0; line < 2; ++line) {
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(editor.cell(c.table, c.row + line, c.landsAt + k), std::to_string(line * 3 + k + 1));
      }
    }
  }
}

}  // namespace
}  // namespace gaspipe::netedit
