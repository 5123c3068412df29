/*
 * Checks the editing commands of NetworkEditor and its undo history. Every kind of edit must be
 * one command that undoes and redoes whole. Pasting writes a block from a given cell and adds the
 * rows it needs, and a new edit after an undo drops the redo branch. A draft round-trips even with
 * invalid cells, and an edit that changes nothing records no command. `snapshot` flattens the
 * settings and both tables, extra keys included, into one string, so two document states compare
 * as strings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "netedit/NetworkEditor.h"
#include "SampleNetworks.h"

namespace gaspipe::netedit {
namespace {

// Everything the window shows of a document, to compare two states.
std::string snapshot(const NetworkEditor& editor) {
  std::string out;
  // Settings are joined with '|' so that moving text between neighbouring settings changes the
  // snapshot.
  for (const auto& setting : editor.document().settings) out += setting + "|";
  for (TableKind table : {TableKind::Sections, TableKind::Nodes}) {
    out += "\n";
    for (const auto& row : editor.document().rows(table)) {
      for (const auto& cell : row.cells) out += cell + "|";
      // The extra keys a row carries from the file are part of the state, so an edit that loses or
      // moves them is seen.
      for (const auto& [key, value] : row.extra) out += key + "=" + value + "|";
      out += "\n";
    }
  }
  return out;
}

struct EditCase {
  const char* name;
  std::function<void(NetworkEditor&)> edit;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class OneEdit : public testing::TestWithParam<EditCase> {};

// Each edit is one command: one undo brings back the document before it, one
// redo the document after it, and a second undo goes no further back.
TEST_P(OneEdit, isUndoneAndRedoneAsAWhole) {
  NetworkEditor editor;
  // Density is set before the load. Undoing the load must bring it back, which shows the load
  // replaces settings as one command.
  editor.setSetting(Setting::Density, "0.8");
  ASSERT_TRUE(editor.load(samples::kTree));
  const std::string before = snapshot(editor);
  GetParam().edit(editor);
  const std::string after = snapshot(editor);
  ASSERT_NE(after, before);
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(snapshot(editor), before);
  ASSERT_TRUE(editor.redo());
  EXPECT_EQ(snapshot(editor), after);
  // Redo past the last undone command reports failure rather than repeating a command.
  EXPECT_FALSE(editor.redo());
  ASSERT_TRUE(editor.undo());
  ASSERT_TRUE(editor.undo());  // the load
  // Two undos reach the document before the load, which differs from the loaded one but keeps the
  // 0.8 density.
  EXPECT_NE(snapshot(editor), before);
  EXPECT_EQ(editor.setting(Setting::Density), "0.8");
}

// The paste case carries CRLF line ends, a field past the last column, and a trailing empty field,
// so trimming and row growth are covered by one command.
INSTANTIATE_TEST_SUITE_P(
    Edits, OneEdit,
    testing::Values(
        EditCase{"typeACell", [](NetworkEditor& e) { e.setCell(TableKind::Sections, 2, 3, "310,5"); }},
        EditCase{"changeASetting", [](NetworkEditor& e) { e.setSetting(Setting::Category, "3"); }},
        EditCase{"addRows", [](NetworkEditor& e) { e.insertRows(TableKind::Nodes, 2, 3); }},
        EditCase{"deleteRows", [](NetworkEditor& e) { e.removeRows(TableKind::Sections, 1, 3); }},
        EditCase{"moveARowDown", [](NetworkEditor& e) { e.moveRow(TableKind::Sections, 0, 4); }},
        EditCase{"moveARowUp", [](NetworkEditor& e) { e.moveRow(TableKind::Nodes, 5, 1); }},
        EditCase{"pasteOverAndPastTheEnd",
                 [](NetworkEditor& e) { e.paste(TableKind::Nodes, 4, 1, "1,5\t10\t20\textra\r\n2\r\n3\t\t\r\n"); }},
        EditCase{"newNetwork", [](NetworkEditor& e) { e.newNetwork(); }}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(NetworkEditing, pastesABlockFromTheCellGivenAndAddsTheRowsItNeeds) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  // The block starts at node row 5, column 1. The first line fills У5's demand, x and y, and
  // "dropped" falls past the last column. The second line adds row 6 with demand 2 and no id, and
  // the final newline adds no row, so 6 rows become 7.
  editor.paste(TableKind::Nodes, 5, 1, "1,5\t10\t20\tdropped\n2\n");
  ASSERT_EQ(editor.rowCount(TableKind::Nodes), 7);
  EXPECT_EQ(editor.cell(TableKind::Nodes, 5, 0), "У5");
  EXPECT_EQ(editor.cell(TableKind::Nodes, 5, 1), "1,5");
  EXPECT_EQ(editor.cell(TableKind::Nodes, 5, 3), "20");
  EXPECT_EQ(editor.cell(TableKind::Nodes, 6, 0), "");
  EXPECT_EQ(editor.cell(TableKind::Nodes, 6, 1), "2");
  // The extra keys stay with their row.
  EXPECT_EQ(editor.document().nodes[5].extra.size(), 1u);
}

// Two commands on one cell; the second is undone, then a different cell is edited.
TEST(NetworkEditing, aNewEditAfterAnUndoDropsTheUndoneOnes) {
  NetworkEditor editor;
  editor.setCell(TableKind::Nodes, 0, 1, "5");
  editor.setCell(TableKind::Nodes, 0, 1, "6");
  ASSERT_TRUE(editor.undo());
  editor.setCell(TableKind::Nodes, 0, 2, "7");
  // The new edit must clear the undone "6", so nothing is left to redo.
  EXPECT_FALSE(editor.history().canRedo());
  ASSERT_TRUE(editor.undo());
  // The one undo left reverts only the new edit, leaving the first command's "5".
  EXPECT_EQ(editor.cell(TableKind::Nodes, 0, 1), "5");
  EXPECT_EQ(editor.cell(TableKind::Nodes, 0, 2), "");
}

// A draft keeps cells the core would refuse: a negative length, a new node id with quotes, and a
// density given as text.
TEST(NetworkEditing, takesUpADraftWithTheCellsTheCoreRefuses) {
  NetworkEditor editor;
  ASSERT_TRUE(editor.load(samples::kTree));
  editor.setCell(TableKind::Sections, 1, 3, "-5");
  editor.insertRows(TableKind::Nodes, 6, 1);
  editor.setCell(TableKind::Nodes, 6, 0, "У6 \"новый\"");
  editor.setSetting(Setting::Density, "плотность");
  NetworkEditor later;
  ASSERT_TRUE(later.takeUpDraft(editor.draftText()));
  EXPECT_EQ(snapshot(later), snapshot(editor));
  // After the draft is taken up, hints are worked out again from its cells rather than carried
  // over.
  EXPECT_EQ(later.cellHint(TableKind::Sections, 1, 3), "должно быть от 0,01 до 100000 м");
  // Taking up a draft starts a fresh history, so the drafted state cannot be undone into the new
  // editor's blank one.
  EXPECT_FALSE(later.history().canUndo());
  // A text of another shape is refused and the document kept.
  for (const char* text : {"", "{}", "[1]", R"({"settings": ["0"], "sections": [], "nodes": []})"}) {
    EXPECT_FALSE(later.takeUpDraft(text)) << text;
  }
  EXPECT_EQ(snapshot(later), snapshot(editor));
}

TEST(NetworkEditing, anEditThatChangesNothingIsNoCommand) {
  NetworkEditor editor;
  // A new editor's node row 0 already holds ГРП, so setting it again changes nothing.
  editor.setCell(TableKind::Nodes, 0, 0, "ГРП");
  editor.setSetting(Setting::Alpha, editor.setting(Setting::Alpha));
  editor.moveRow(TableKind::Nodes, 0, 0);
  editor.paste(TableKind::Nodes, 0, 0, "ГРП");
  EXPECT_FALSE(editor.history().canUndo());
}

}  // namespace
}  // namespace gaspipe::netedit
