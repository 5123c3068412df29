#pragma once

#include <string>

#include "netedit/NetworkEditor.h"
#include "web/BrowserClock.h"
#include "web/BrowserFileWriter.h"

namespace gaspipe::web {

// The network window of the page: the shared network model with its state,
// its rows and its schematic written as JSON for the page's view, and the
// user's edits forwarded to it. Tables are 0 (sections) and 1 (nodes).
class WebNetwork {
public:
  // Settings, status, summary, the notes at their rows, history, row counts
  // and column captions, and which of the sizing's and nodes' actions apply.
  std::string state() const;
  // count rows from first: texts, the core's hints, results and the facts the view colours.
  std::string rows(int table, int first, int count) const;
  std::string schematic() const;

  void setCell(int table, int row, int column, const std::string& text);
  void setSetting(int setting, const std::string& text);
  void insertRows(int table, int at, int count);
  void removeRows(int table, int first, int count);
  void moveRow(int table, int from, int to);
  void paste(int table, int row, int column, const std::string& block);
  bool undo() { return m_editor.undo(); }
  bool redo() { return m_editor.redo(); }
  // 0 sizes, 1 checks.
  bool calculate(int mode);
  // «Принять диаметры»: the sized pipes into «Диаметр, мм»; how many cells changed.
  int acceptDiameters() { return m_editor.acceptDiameters(); }
  // «Добавить узлы»: the nodes the sections name that the nodes table lacks; how many were added.
  int addMissingNodes() { return m_editor.addMissingNodes(); }

  bool load(const std::string& fileText) { return m_editor.load(fileText); }
  void newNetwork() { m_editor.newNetwork(); }
  bool hasUnsavedWork() const { return m_editor.hasUnsavedWork(); }
  // The network file, or "" when the document is not a network yet (the status line says why).
  std::string fileText();
  // The document as typed, kept in the page's storage as the user works, and taken up again.
  std::string draftText() const { return m_editor.draftText(); }
  bool takeUpDraft(const std::string& text) { return m_editor.takeUpDraft(text); }
  // Downloads a table as CSV (0: «Участки.csv», 1: «Узлы.csv») in the window's decimal mark.
  bool downloadTableCsv(int table);
  // "comma" or "point": the mark every number is shown and exported with.
  void setDecimalMark(const std::string& key);
  // Downloads «Отчет по сети.doc» of the last calculation; false before one.
  bool downloadReport(bool trail);

private:
  netedit::NetworkEditor m_editor;
  BrowserClock m_clock;
  BrowserFileWriter m_files;
};

}  // namespace gaspipe::web
