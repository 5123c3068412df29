#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "netedit/CsvText.h"
#include "netedit/DecimalMark.h"
#include "netedit/EditHistory.h"
#include "netedit/NetworkDocument.h"
#include "netedit/Schematic.h"
#include "network/NetworkResult.h"
#include "pipeflow/PipeCatalogue.h"
#include "ui/PlatformServices.h"

namespace gaspipe::netedit {

// A line of the list under the status line: the refusal of the last action,
// a violation or remark of the last run, or a node just added, in Russian
// with the table row it is at, counted from 1 as the table shows it.
// Choosing it selects that row (and column, where there is one), or the
// setting it is about.
struct EditorNote {
  std::string text;
  std::optional<TableKind> table;
  int row = -1;
  int column = -1;
  std::optional<Setting> setting = std::nullopt;
};

// The network window without its face: the settings and the two tables as
// texts, each cell judged as the core reads it, every edit undoable, the
// sizing and the check filling the result columns, the summary and status
// lines, the schematic, and the network file and CSV tables. The browser
// page and the desktop window both show this model.
class NetworkEditor {
public:
  explicit NetworkEditor(const flow::PipeCatalogue& catalogue = flow::PipeCatalogue::standard());

  const NetworkDocument& document() const { return m_document; }
  // Moves on every change of what the window shows.
  int revision() const { return m_revision; }

  int rowCount(TableKind table) const { return static_cast<int>(m_document.rows(table).size()); }
  const std::string& cell(TableKind table, int row, int column) const;
  // The core's message for a cell it would refuse; nothing for a good cell or a blank row.
  std::optional<std::string> cellHint(TableKind table, int row, int column) const;
  const std::string& setting(Setting setting) const { return m_document.setting(setting); }
  // Why the core would refuse a setting: its own reading, and for the source
  // pressure and the permissible loss the range of the category set.
  std::optional<std::string> settingHint(Setting setting) const;

  // The decimal mark every number is shown with; a choice of the window,
  // not an edit of the network.
  DecimalMark decimalMark() const { return m_mark; }
  void setDecimalMark(DecimalMark mark);
  // A cell or setting as the window shows it: a typed number in the mark.
  std::string shownCell(TableKind table, int row, int column) const;
  std::string shownSetting(Setting setting) const;
  // The pressure mode of the category set (low while the category is not a valid one).
  PressureMode settingsPressureMode() const;
  // The caption over a setting's field, with the unit of the category set.
  std::string settingCaption(Setting setting) const;
  // What an empty field stands for, shown greyed in it: the category's own
  // permissible loss; empty for the other settings.
  std::string settingPlaceholder(Setting setting) const;
  // The field's explanation while it holds nothing refused: the unit and its
  // basis, the range, and the main window's даПа beside this window's Па.
  std::string settingNote(Setting setting) const;
  // A result column's explanation for its header: the unit and basis of the
  // pressures and losses; empty for the other columns.
  std::string resultColumnNote(TableKind table, int resultColumn) const;

  // Edits, each one command of the history.
  void setCell(TableKind table, int row, int column, const std::string& text);
  void setSetting(Setting setting, const std::string& text);
  void insertRows(TableKind table, int at, int count);
  void removeRows(TableKind table, int first, int count);
  void moveRow(TableKind table, int from, int to);
  // A block copied from a spreadsheet: rows by line breaks, cells by tabs,
  // pasted from the cell given to the right and down; rows are added at the
  // end where the block needs them, cells beyond the last column are dropped.
  // A block pasted past the last row starts at the first column.
  void paste(TableKind table, int row, int column, std::string_view block);
  bool undo();
  bool redo();
  const EditHistory& history() const { return m_history; }

  // «Подобрать диаметры» and «Проверить сеть». A network the core refuses
  // is named in the status line and nothing is calculated. Returns whether
  // results were filled.
  bool calculate(network::NetworkMode mode);
  // «Принять диаметры»: the inner diameter of each pipe the last sizing
  // chose written into «Диаметр, мм», as one edit, so the network can be
  // closed into loops and checked without retyping; the sizing's results
  // stay shown. Returns how many cells changed; nothing is done without a
  // sizing to take them from.
  int acceptDiameters();
  // Whether the results shown are a sizing's, with pipes to accept.
  bool hasSizing() const { return m_result && m_result->mode == network::NetworkMode::Size; }
  const std::string& status() const { return m_status; }
  // What the status line counts, one line each, each at its row.
  const std::vector<EditorNote>& notes() const { return m_notes; }
  // The cell or setting the status line's fault is at, if any.
  const std::optional<DocumentFault>& fault() const { return m_fault; }
  bool hasResults() const { return m_result.has_value(); }
  const std::optional<network::NetworkResult>& result() const { return m_result; }
  // The network the results were calculated for.
  const network::Network& calculatedNetwork() const { return m_calculated; }
  // The total demand, the flow out of the source, the lowest node pressure
  // with its node, the main direction with its R once sized, the iterations
  // and the convergence once checked.
  std::string summary() const;
  // The nodes the sections (and the source) name that the nodes table does
  // not list, each once, in the order they are first named.
  const std::vector<std::string>& missingNodes() const;
  // «Добавить узлы»: every missing node added at the end of the nodes table
  // with demand 0, as one edit; the status line lists them, and the notes
  // lead to their rows. Returns how many were added.
  int addMissingNodes();

  // The result of a table row, or nullptr before a calculation or for a blank
  // row; its figures as texts in the window's decimal mark.
  const network::SectionResult* sectionResult(int row) const;
  const network::NodeResult* nodeResult(int row) const;
  std::string sectionResultText(int row, SectionResultColumn column) const;
  std::string nodeResultText(int row) const;
  bool onMainDirection(int row) const;

  Schematic schematic() const;

  // Files. load replaces the document as one undoable edit, or names the
  // fault in the status line and keeps the document. A table exported as CSV
  // (or kept as the network file's CSV table) replaces that table alone.
  bool load(std::string_view fileText);
  void newNetwork();
  // The network file; nothing when the document is not a network yet, and
  // then with nameFault the fault is named in the status line.
  std::optional<std::string> fileText(bool nameFault = true);
  // The document as typed, refused cells included, to be kept while the user
  // works; takeUpDraft puts such a text back as the document, with an empty
  // history, and is false for a text of another shape.
  std::string draftText() const;
  bool takeUpDraft(std::string_view text);
  // Whether the document differs from the network last opened or saved (a
  // new window's empty network counts as saved, a draft taken up does not),
  // so that «Новая сеть» asks before it drops work. markSaved records the
  // document as saved.
  bool hasUnsavedWork() const { return draftText() != m_savedDraft; }
  void markSaved() { m_savedDraft = draftText(); }
  // A table as CSV with the file's column names: the typed texts, then the
  // result columns once calculated, which reading the table leaves out.
  std::string tableCsv(TableKind table, const CsvFormat& format) const;
  // In the format of the window's decimal mark.
  std::string tableCsv(TableKind table) const { return tableCsv(table, csvFormatOf(m_mark)); }
  // «Отчет по сети.doc» of the last calculation, with each section's steps
  // when trail is set; nothing before a calculation.
  std::optional<Text> reportText(const LocalDate& date, bool trail) const;

private:
  using Reading = std::variant<DocumentReading, DocumentFault>;

  void perform(EditCommand command);
  // What the window shows changed: results, fault and status are dropped.
  void changed();
  // The document itself changed: its network is read again when next asked for.
  void documentChanged();
  // The document read as a network, once per change of the document.
  const Reading& reading() const;
  bool loadTable(TableKind table, std::string_view csv);
  // The source pressure outside its category's range, or the permissible
  // loss not below it, as the core's check of the pressures names them.
  std::optional<std::string> pressureProblem(Setting setting) const;
  // The status line told which nodes the sections name but the nodes table lacks.
  void nameMissingNodes();
  void noteFault();

  const flow::PipeCatalogue& m_catalogue;
  NetworkDocument m_document;
  EditHistory m_history;
  int m_revision = 0;
  DecimalMark m_mark = DecimalMark::Comma;
  std::string m_status;
  std::optional<DocumentFault> m_fault;
  std::vector<EditorNote> m_notes;
  std::optional<network::NetworkResult> m_result;
  network::Network m_calculated;
  std::vector<int> m_sectionResultOf;  // per table row, -1 for none
  std::vector<int> m_nodeResultOf;
  std::vector<bool> m_mainSections;
  mutable std::optional<Reading> m_reading;
  std::string m_savedDraft;
  mutable std::optional<std::vector<std::string>> m_missingNodes;
};

}  // namespace gaspipe::netedit
