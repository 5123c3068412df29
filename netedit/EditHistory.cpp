/*
 * Keeps an undo list of edit commands over a NetworkDocument. perform applies a command's steps
 * and records it. m_done counts the commands in effect; those at m_done and after have been undone
 * and can be redone. Every step holds both its old and its new state, so apply can run it either
 * way.
 */
#include "netedit/EditHistory.h"

namespace gaspipe::netedit {
namespace {

// An empty name with static lifetime, so undoName and redoName can return a reference when there
// is nothing to name.
const std::string kNone;

// The caller keeps row within 0..size for an insert and below size for a remove, since neither
// helper checks it.
void insertRow(NetworkDocument& document, TableKind table, int row, const TableRow& content) {
  auto& rows = document.rows(table);
  rows.insert(rows.begin() + row, content);
}

void removeRow(NetworkDocument& document, TableKind table, int row) {
  auto& rows = document.rows(table);
  rows.erase(rows.begin() + row);
}

}  // namespace

void EditHistory::apply(NetworkDocument& document, const EditStep& step, bool forward) {
  if (const auto* cell = std::get_if<CellEdit>(&step)) {
    document.rows(cell->table)[cell->row].cells[cell->column] = forward ? cell->after : cell->before;
  } else if (const auto* insert = std::get_if<RowInsert>(&step)) {
    if (forward) insertRow(document, insert->table, insert->row, insert->content);
    else removeRow(document, insert->table, insert->row);
  } else if (const auto* remove = std::get_if<RowRemove>(&step)) {
    if (forward) removeRow(document, remove->table, remove->row);
    else insertRow(document, remove->table, remove->row, remove->content);
  } else if (const auto* setting = std::get_if<SettingEdit>(&step)) {
    document.setting(setting->setting) = forward ? setting->after : setting->before;
  } else {
    const auto& swap = std::get<DocumentSwap>(step);
    document = forward ? swap.after : swap.before;
  }
}

void EditHistory::perform(NetworkDocument& document, EditCommand command) {
  for (const EditStep& step : command.steps) apply(document, step, true);
  // Example: with 3 commands and 2 of them undone, m_done is 1. perform cuts the list to 1 and
  // appends, leaving 2 commands and nothing to redo.
  m_commands.resize(m_done);
  m_commands.push_back(std::move(command));
  m_done = m_commands.size();
}

bool EditHistory::undo(NetworkDocument& document) {
  if (!canUndo()) return false;
  const auto& steps = m_commands[--m_done].steps;
  // Steps are undone last first, so each one finds its rows where it left them, such as a cell
  // edit on a row the same command inserted.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) apply(document, *step, false);
  return true;
}

bool EditHistory::redo(NetworkDocument& document) {
  if (!canRedo()) return false;
  for (const EditStep& step : m_commands[m_done++].steps) apply(document, step, true);
  return true;
}

const std::string& EditHistory::undoName() const { return canUndo() ? m_commands[m_done - 1].name : kNone; }
const std::string& EditHistory::redoName() const { return canRedo() ? m_commands[m_done].name : kNone; }

void EditHistory::clear() {
  m_commands.clear();
  m_done = 0;
}

}  // namespace gaspipe::netedit
