#pragma once

#include <string>
#include <variant>
#include <vector>

#include "netedit/NetworkDocument.h"

namespace gaspipe::netedit {

// The smallest changes of a document, each holding what it replaces so that
// it can be taken back.
struct CellEdit {
  TableKind table;
  int row;
  int column;
  std::string before;
  std::string after;
};
struct RowInsert {
  TableKind table;
  int row;
  TableRow content;
};
struct RowRemove {
  TableKind table;
  int row;
  TableRow content;
};
struct SettingEdit {
  Setting setting;
  std::string before;
  std::string after;
};
struct DocumentSwap {
  NetworkDocument before;
  NetworkDocument after;
};
using EditStep = std::variant<CellEdit, RowInsert, RowRemove, SettingEdit, DocumentSwap>;

// One user's edit: a typed cell, a pasted block, rows added, deleted or
// moved, a setting, a file opened. Undone and redone as a whole.
struct EditCommand {
  std::string name;
  std::vector<EditStep> steps;
};

// The edits done and undone. An edit done after an undo drops the undone ones.
class EditHistory {
public:
  // Applies the command to the document and records it.
  void perform(NetworkDocument& document, EditCommand command);
  bool undo(NetworkDocument& document);
  bool redo(NetworkDocument& document);
  bool canUndo() const { return m_done > 0; }
  bool canRedo() const { return m_done < m_commands.size(); }
  // How many edits are done, so a face can tell how many an action added.
  std::size_t doneCount() const { return m_done; }
  // The name of the edit an undo or a redo would take back or do again.
  const std::string& undoName() const;
  const std::string& redoName() const;
  void clear();

  static void apply(NetworkDocument& document, const EditStep& step, bool forward);

private:
  std::vector<EditCommand> m_commands;
  std::size_t m_done = 0;
};

}  // namespace gaspipe::netedit
