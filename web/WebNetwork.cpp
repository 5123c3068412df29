/*
 * Adapts the network editor held in m_editor to the page. Tables are named by number, 0 for
 * sections and anything else for nodes, and what the page shows comes back as JSON text. state
 * gives the whole screen apart from the rows, rows gives a range of one table's rows, and
 * schematic gives the drawing. The other methods forward edits and commands to the editor. Files
 * go out through m_files, and the report is dated by m_clock.
 */
#include "web/WebNetwork.h"

#include <algorithm>

#include "json/JsonStream.h"
#include "pipeflow/PlainNumber.h"
#include "report/NetworkFigures.h"
#include "report/NetworkReport.h"

namespace gaspipe::web {
namespace {

using netedit::TableKind;

// Any number other than 0, such as 2 or -1, means the nodes table.
TableKind kindOf(int table) { return table == 0 ? TableKind::Sections : TableKind::Nodes; }

using json::Json;

Json orNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

Json stringList(std::span<const std::string_view> texts) {
  Json json = Json::array();
  for (const std::string_view text : texts) json.push_back(text);
  return json;
}

}  // namespace

std::string WebNetwork::state() const {
  // Result captions depend on the pressure mode. After a calculation this is the calculated
  // network's own mode; otherwise it is MediumHigh when the category setting is "3" and Low for
  // any other text.
  const PressureMode mode = m_editor.hasResults() ? m_editor.calculatedNetwork().pressureMode()
                            : m_editor.setting(netedit::Setting::Category) == "3" ? PressureMode::MediumHigh
                                                                                   : PressureMode::Low;
  Json state = {{"revision", m_editor.revision()}};
  Json& settings = state["settings"] = Json::array();
  // One entry per setting field in the editor's order; a setting with no hint sends null.
  for (const auto& field : netedit::settingFields()) {
    settings.push_back({{"key", field.key},
                        {"caption", m_editor.settingCaption(field.setting)},
                        {"text", m_editor.shownSetting(field.setting)},
                        {"placeholder", m_editor.settingPlaceholder(field.setting)},
                        {"note", m_editor.settingNote(field.setting)},
                        {"hint", orNull(m_editor.settingHint(field.setting))}});
  }
  state["decimalMark"] = netedit::decimalMarkKey(m_editor.decimalMark());
  state["categories"] = stringList(report::categoryCaptions());
  state["methods"] = stringList(report::methodCaptions());
  state["status"] = m_editor.status();
  state["summary"] = m_editor.summary();
  state["hasResults"] = m_editor.hasResults();
  state["hasSizing"] = m_editor.hasSizing();
  // Only how many nodes are missing is sent, not which ones.
  state["missingNodes"] = m_editor.missingNodes().size();
  Json& notes = state["notes"] = Json::array();
  for (const auto& note : m_editor.notes()) {
    // [text, table, row, column]: table and row -1 for a note at no row.
    const int table = note.table ? (*note.table == TableKind::Sections ? 0 : 1) : -1;
    notes.push_back(Json::array({note.text, table, note.table ? note.row : -1, note.column}));
  }
  state["canUndo"] = m_editor.history().canUndo();
  state["canRedo"] = m_editor.history().canRedo();
  state["undoName"] = m_editor.history().undoName();
  state["redoName"] = m_editor.history().redoName();
  state["rowCounts"] = Json::array({m_editor.rowCount(TableKind::Sections), m_editor.rowCount(TableKind::Nodes)});
  Json sections = Json::array();
  // Input captions come first and then the section figures, so every result column follows all
  // input columns; inputColumns below gives the page that split.
  for (const auto& column : netedit::inputColumns(TableKind::Sections)) sections.push_back(column.caption);
  for (int f = 0; f < report::kSectionFigureCount; ++f) {
    sections.push_back(report::sectionFigureCaption(static_cast<report::SectionFigure>(f), mode));
  }
  Json nodes = Json::array();
  for (const auto& column : netedit::inputColumns(TableKind::Nodes)) nodes.push_back(column.caption);
  nodes.push_back(report::nodePressureCaption(mode));
  state["columns"] = Json::array({std::move(sections), std::move(nodes)});
  // The pressures' unit and basis, for the result columns' headers.
  Json columnNotes = Json::array();
  for (const TableKind kind : {TableKind::Sections, TableKind::Nodes}) {
    Json table = Json::array();
    // Sections have one note per section figure, and nodes a single note for their pressure
    // column.
    const int results = kind == TableKind::Sections ? report::kSectionFigureCount : 1;
    for (int r = 0; r < results; ++r) table.push_back(m_editor.resultColumnNote(kind, r));
    columnNotes.push_back(std::move(table));
  }
  state["resultNotes"] = std::move(columnNotes);
  state["inputColumns"] = Json::array({netedit::inputColumns(TableKind::Sections).size(),
                                       netedit::inputColumns(TableKind::Nodes).size()});
  // A fault is sent only when it points at a row of a table; a fault without a table or with a
  // negative row sends null.
  if (const auto& fault = m_editor.fault(); fault && fault->table && fault->row >= 0) {
    state["fault"] = Json::array({*fault->table == TableKind::Sections ? 0 : 1, fault->row, fault->column});
  } else {
    state["fault"] = nullptr;
  }
  return json::toText(state);
}

std::string WebNetwork::rows(int table, int first, int count) const {
  const TableKind kind = kindOf(table);
  const int columns = static_cast<int>(netedit::inputColumns(kind).size());
  // The range is clipped to the table: first 10 and count 5 with 12 rows gives rows 10 and 11, and
  // a negative first starts at row 0.
  const int last = std::min(first + count, m_editor.rowCount(kind));
  Json rows = Json::array();
  for (int row = std::max(first, 0); row < last; ++row) {
    Json cells = Json::array();
    Json hints = Json::array();
    for (int c = 0; c < columns; ++c) {
      cells.push_back(m_editor.shownCell(kind, row, c));
      hints.push_back(orNull(m_editor.cellHint(kind, row, c)));
    }
    Json shown = {{"cells", std::move(cells)}, {"hints", std::move(hints)}};
    Json& results = shown["results"] = Json::array();
    if (kind == TableKind::Sections) {
      // Result texts follow the order of the SectionResultColumn values, one per figure.
      for (int f = 0; f < report::kSectionFigureCount; ++f) {
        results.push_back(m_editor.sectionResultText(row, static_cast<netedit::SectionResultColumn>(f)));
      }
      const auto* result = m_editor.sectionResult(row);
      // Without a result for the row, velocityOver and failing are false; main comes from the
      // editor either way.
      shown["velocityOver"] = result && !result->velocityOk;
      shown["failing"] = result && !result->ok;
      shown["main"] = m_editor.onMainDirection(row);
    } else {
      results.push_back(m_editor.nodeResultText(row));
      const auto* result = m_editor.nodeResult(row);
      shown["pressureLow"] = result && !result->ok;
    }
    rows.push_back(std::move(shown));
  }
  return json::toText(rows);
}

std::string WebNetwork::schematic() const {
  const netedit::Schematic schematic = m_editor.schematic();
  Json nodes = Json::array();
  for (const auto& node : schematic.nodes) {
    // Each node is sent as [id, x, y, row, pressureLow, source].
    nodes.push_back(Json::array({node.id, node.x, node.y, node.row, node.pressureLow, node.source}));
  }
  Json sections = Json::array();
  for (const auto& section : schematic.sections) {
    // Each section is sent as [from, to, row, label, flagged, mainDirection], where flagged joins
    // a velocity over the limit and a failing check.
    sections.push_back(Json::array({section.from, section.to, section.row, section.label,
                                    section.velocityOver || section.failing, section.mainDirection}));
  }
  // Places as a data file writes them: the shortest text that reads back.
  return json::toText({{"nodes", std::move(nodes)}, {"sections", std::move(sections)}}, flow::appendPlainNumber);
}

void WebNetwork::setCell(int table, int row, int column, const std::string& text) {
  m_editor.setCell(kindOf(table), row, column, text);
}

void WebNetwork::setSetting(int setting, const std::string& text) {
  // A setting number out of range is ignored.
  if (setting < 0 || setting >= netedit::kSettingCount) return;
  m_editor.setSetting(static_cast<netedit::Setting>(setting), text);
}

void WebNetwork::insertRows(int table, int at, int count) { m_editor.insertRows(kindOf(table), at, count); }
void WebNetwork::removeRows(int table, int first, int count) { m_editor.removeRows(kindOf(table), first, count); }
void WebNetwork::moveRow(int table, int from, int to) { m_editor.moveRow(kindOf(table), from, to); }

void WebNetwork::paste(int table, int row, int column, const std::string& block) {
  m_editor.paste(kindOf(table), row, column, block);
}

bool WebNetwork::calculate(int mode) {
  // 0 sizes the network and any other number checks it; the result is the editor's.
  return m_editor.calculate(mode == 0 ? network::NetworkMode::Size : network::NetworkMode::Check);
}

std::string WebNetwork::fileText() {
  auto text = m_editor.fileText();
  // When the editor gives no text, it is not marked saved; only a text handed back marks it saved.
  if (!text) return {};
  m_editor.markSaved();
  return std::move(*text);
}

// Written byte for byte, the byte-order mark included: a text handed to the
// page would lose the mark in the browser's UTF-8 decoding.
bool WebNetwork::downloadTableCsv(int table) {
  // Table 0 gets the first fixed file name, and every other number the second.
  return m_files.write(table == 0 ? "Участки.csv" : "Узлы.csv", m_editor.tableCsv(kindOf(table)));
}

void WebNetwork::setDecimalMark(const std::string& key) {
  // An unknown key leaves the decimal mark as it was.
  if (const auto mark = netedit::decimalMarkOfKey(key)) m_editor.setDecimalMark(*mark);
}

bool WebNetwork::downloadReport(bool trail) {
  const auto report = m_editor.reportText(m_clock.today(), trail);
  // False when the editor has no report to give or the download fails; the date is taken at the
  // moment of the call.
  return report && m_files.write(report::networkReportFileName(), *report);
}

}  // namespace gaspipe::web
