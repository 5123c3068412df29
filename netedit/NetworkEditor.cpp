#include "netedit/NetworkEditor.h"

#include <algorithm>
#include <cmath>

#include "netedit/CellRules.h"
#include "netedit/CsvText.h"
#include "netedit/DocumentDraft.h"
#include "netedit/NetworkReportOf.h"
#include "report/NetworkFigures.h"
#include "network/CsvCell.h"
#include "network/NetworkGraph.h"
#include "network/NetworkJsonReader.h"
#include "network/NetworkJsonWriter.h"
#include "network/NetworkLayout.h"
#include "network/NetworkRun.h"

namespace gaspipe::netedit {
namespace {

const std::string kEmpty;

TableRow emptyRow(TableKind table) { return TableRow{std::vector<std::string>(inputColumns(table).size()), {}}; }

std::vector<std::string_view> splitBlock(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}


// The nodes of a path; a long one by its first and last few, so the summary stays a line or two.
std::string joinedPath(const std::vector<std::string_view>& nodes) {
  constexpr std::size_t kHead = 5;
  constexpr std::size_t kTail = 4;
  std::string text;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes.size() > kHead + kTail + 1 && i == kHead) {
      text += " – … (ещё " + std::to_string(nodes.size() - kHead - kTail) + ")";
      i = nodes.size() - kTail - 1;
      continue;
    }
    if (i > 0) text += " – ";
    text += nodes[i];
  }
  return text;
}

}  // namespace

NetworkEditor::NetworkEditor(const flow::PipeCatalogue& catalogue)
    : m_catalogue(catalogue), m_document(NetworkDocument::fresh()) {}

const std::string& NetworkEditor::cell(TableKind table, int row, int column) const {
  const auto& rows = m_document.rows(table);
  if (row < 0 || row >= static_cast<int>(rows.size())) return kEmpty;
  return rows[row].cells.at(column);
}

std::optional<std::string> NetworkEditor::cellHint(TableKind table, int row, int column) const {
  const auto& rows = m_document.rows(table);
  if (row < 0 || row >= static_cast<int>(rows.size()) || rows[row].blank()) return std::nullopt;
  if (auto message = CellRules::tableCell(table, column, rows[row].cells.at(column))) return message;
  if (m_fault && m_fault->table == table && m_fault->row == row && m_fault->column == column) return m_fault->message;
  return std::nullopt;
}

std::optional<std::string> NetworkEditor::settingHint(Setting setting) const {
  const std::string& text = m_document.setting(setting);
  switch (setting) {
    case Setting::Category:
    case Setting::Method:
      break;
    case Setting::SourceNode:
      if (trimmedCell(text).empty()) return "missing";
      break;
    case Setting::PermissibleLoss:
      if (trimmedCell(text).empty()) break;
      [[fallthrough]];
    default:
      if (auto message = CellRules::setting(settingField(setting).key, text)) return message;
  }
  if (m_fault && m_fault->setting == setting) return m_fault->message;
  return std::nullopt;
}

void NetworkEditor::perform(EditCommand command) {
  if (command.steps.empty()) return;
  m_history.perform(m_document, std::move(command));
  documentChanged();
}

void NetworkEditor::documentChanged() {
  m_reading.reset();
  changed();
}

const NetworkEditor::Reading& NetworkEditor::reading() const {
  if (!m_reading) m_reading = readDocument(m_document);
  return *m_reading;
}

void NetworkEditor::changed() {
  ++m_revision;
  m_result.reset();
  m_fault.reset();
  m_status.clear();
  m_sectionResultOf.clear();
  m_nodeResultOf.clear();
  m_mainSections.clear();
}

void NetworkEditor::setCell(TableKind table, int row, int column, const std::string& text) {
  const std::string& before = cell(table, row, column);
  if (row < 0 || row >= rowCount(table) || before == text) return;
  perform(EditCommand{"Правка ячейки", {CellEdit{table, row, column, before, text}}});
}

void NetworkEditor::setSetting(Setting setting, const std::string& text) {
  const std::string& before = m_document.setting(setting);
  if (before == text) return;
  perform(EditCommand{"Правка настройки", {SettingEdit{setting, before, text}}});
}

void NetworkEditor::insertRows(TableKind table, int at, int count) {
  at = std::clamp(at, 0, rowCount(table));
  EditCommand command{"Добавление строк", {}};
  for (int i = 0; i < count; ++i) command.steps.push_back(RowInsert{table, at + i, emptyRow(table)});
  perform(std::move(command));
}

void NetworkEditor::removeRows(TableKind table, int first, int count) {
  if (first < 0) return;
  count = std::min(count, rowCount(table) - first);
  EditCommand command{"Удаление строк", {}};
  for (int i = 0; i < count; ++i) command.steps.push_back(RowRemove{table, first, m_document.rows(table)[first + i]});
  perform(std::move(command));
}

void NetworkEditor::moveRow(TableKind table, int from, int to) {
  const int rows = rowCount(table);
  if (from < 0 || from >= rows || to < 0 || to >= rows || from == to) return;
  const TableRow content = m_document.rows(table)[from];
  perform(EditCommand{"Перемещение строки", {RowRemove{table, from, content}, RowInsert{table, to, content}}});
}

void NetworkEditor::paste(TableKind table, int row, int column, std::string_view block) {
  if (row < 0 || column < 0) return;
  if (!block.empty() && block.back() == '\n') block.remove_suffix(1);
  if (!block.empty() && block.back() == '\r') block.remove_suffix(1);
  const int columns = static_cast<int>(inputColumns(table).size());
  EditCommand command{"Вставка", {}};
  int rows = rowCount(table);
  int target = row;
  for (std::string_view line : splitBlock(block, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (target >= rows) command.steps.push_back(RowInsert{table, rows++, emptyRow(table)});
    int c = column;
    for (std::string_view text : splitBlock(line, '\t')) {
      if (c >= columns) break;
      const std::string before = target < rowCount(table) ? cell(table, target, c) : std::string();
      if (before != text) command.steps.push_back(CellEdit{table, target, c, before, std::string(text)});
      ++c;
    }
    ++target;
  }
  perform(std::move(command));
}

bool NetworkEditor::undo() {
  if (!m_history.undo(m_document)) return false;
  documentChanged();
  return true;
}

bool NetworkEditor::redo() {
  if (!m_history.redo(m_document)) return false;
  documentChanged();
  return true;
}

bool NetworkEditor::calculate(network::NetworkMode mode) {
  changed();
  const Reading& read = reading();
  if (const auto* fault = std::get_if<DocumentFault>(&read)) {
    m_fault = *fault;
    m_status = m_fault->text();
    return false;
  }
  const auto& reading = std::get<DocumentReading>(read);
  auto run = network::runNetwork(reading.network, mode, m_catalogue, false);
  if (auto* error = std::get_if<network::NetworkError>(&run)) {
    m_fault = reading.faultOf(*error);
    m_status = m_fault->text();
    return false;
  }
  m_result = std::move(std::get<network::NetworkResult>(run));
  m_calculated = reading.network;
  m_sectionResultOf.assign(m_document.sections.size(), -1);
  m_nodeResultOf.assign(m_document.nodes.size(), -1);
  m_mainSections.assign(m_document.sections.size(), false);
  for (std::size_t i = 0; i < reading.sectionRows.size(); ++i) m_sectionResultOf[reading.sectionRows[i]] = static_cast<int>(i);
  for (std::size_t i = 0; i < reading.nodeRows.size(); ++i) m_nodeResultOf[reading.nodeRows[i]] = static_cast<int>(i);
  for (int section : m_result->mainDirection) m_mainSections[reading.sectionRows[section]] = true;
  for (const auto& message : m_result->messages) {
    m_status += (m_status.empty() ? "" : "; ") + network::renderMessage(message, network::Language::English);
  }
  if (m_status.empty()) m_status = mode == network::NetworkMode::Size ? "Диаметры подобраны." : "Сеть проверена.";
  return true;
}

const network::SectionResult* NetworkEditor::sectionResult(int row) const {
  if (!m_result || row < 0 || row >= static_cast<int>(m_sectionResultOf.size()) || m_sectionResultOf[row] < 0) {
    return nullptr;
  }
  return &m_result->sections[m_sectionResultOf[row]];
}

const network::NodeResult* NetworkEditor::nodeResult(int row) const {
  if (!m_result || row < 0 || row >= static_cast<int>(m_nodeResultOf.size()) || m_nodeResultOf[row] < 0) {
    return nullptr;
  }
  return &m_result->nodes[m_nodeResultOf[row]];
}

std::string NetworkEditor::sectionResultText(int row, SectionResultColumn column) const {
  const auto* result = sectionResult(row);
  return result ? report::sectionFigureText(*result, column, m_calculated.pressureMode()) : std::string();
}

std::string NetworkEditor::nodeResultText(int row) const {
  const auto* result = nodeResult(row);
  return result ? report::pressureText(result->pressure, m_calculated.pressureMode()) : std::string();
}

bool NetworkEditor::onMainDirection(int row) const {
  return row >= 0 && row < static_cast<int>(m_mainSections.size()) && m_mainSections[row];
}

std::string NetworkEditor::summary() const {
  if (!m_result) return {};
  const PressureMode mode = m_calculated.pressureMode();
  std::string text;
  int lowest = -1;
  for (std::size_t n = 0; n < m_result->nodes.size(); ++n) {
    const double pressure = m_result->nodes[n].pressure;
    // A node whose pressure gave out is the lowest of all.
    if (lowest >= 0 && std::isnan(m_result->nodes[lowest].pressure)) break;
    if (lowest < 0 || std::isnan(pressure) || pressure < m_result->nodes[lowest].pressure) lowest = static_cast<int>(n);
  }
  if (lowest >= 0) {
    text = "Наименьшее давление " + report::pressureText(m_result->nodes[lowest].pressure, mode) + " " +
           std::string(report::pressureUnit(mode)) + " в узле «" + m_calculated.nodes[lowest].id + "»";
  }
  if (!m_result->mainDirection.empty()) {
    std::vector<std::string_view> path{m_calculated.sourceNode};
    for (int section : m_result->mainDirection) {
      const auto& s = m_calculated.sections[section];
      path.push_back(s.from == path.back() ? s.to : s.from);
    }
    text += "; главное направление " + joinedPath(path);
    if (!std::isnan(m_result->mainSpecificLoss)) {
      text += ", R = " + report::specificLossText(m_result->mainSpecificLoss) +
              (mode == PressureMode::Low ? " Па/м" : " МПа²/м");
    }
  }
  if (m_result->mode == network::NetworkMode::Check) {
    text += "; итераций: " + std::to_string(m_result->iterations);
    text += m_result->converged ? "; расчет сошелся" : "; расчет не сошелся";
  }
  return text;
}

Schematic NetworkEditor::schematic() const {
  Schematic schematic;
  const auto* reading = std::get_if<DocumentReading>(&this->reading());
  if (!reading) return schematic;
  auto built = network::NetworkGraph::build(reading->network);
  const auto* graph = std::get_if<network::NetworkGraph>(&built);
  if (!graph) return schematic;
  const std::vector<network::NodePosition> places = network::layoutNetwork(reading->network, *graph);
  const auto& network = reading->network;
  schematic.nodes.reserve(network.nodes.size());
  for (std::size_t n = 0; n < network.nodes.size(); ++n) {
    const int row = reading->nodeRows[n];
    const auto* result = nodeResult(row);
    schematic.nodes.push_back(SchematicNode{network.nodes[n].id, places[n].x, places[n].y, row,
                                            result && !result->ok, static_cast<int>(n) == graph->source()});
  }
  schematic.sections.reserve(network.sections.size());
  for (std::size_t s = 0; s < network.sections.size(); ++s) {
    const int row = reading->sectionRows[s];
    const auto* result = sectionResult(row);
    std::string label = network.sections[s].id;
    if (result) {
      label = sectionResultText(row, SectionResultColumn::Pipe) + ", " +
              sectionResultText(row, SectionResultColumn::Flow) + " нм3/ч";
    }
    schematic.sections.push_back(SchematicSection{graph->from(static_cast<int>(s)), graph->to(static_cast<int>(s)), row,
                                                  std::move(label), result && !result->velocityOk,
                                                  result && !result->ok, onMainDirection(row)});
  }
  return schematic;
}

bool NetworkEditor::load(std::string_view fileText) {
  auto read = network::readNetworkJson(fileText);
  if (auto* error = std::get_if<network::NetworkError>(&read)) {
    changed();
    m_status = "Файл сети не прочитан: " + network::renderMessage(*error, network::Language::English);
    return false;
  }
  const auto& network = std::get<network::Network>(read);
  if (!network.nodesFile.empty() || !network.sectionsFile.empty()) {
    changed();
    m_status = "Файл сети не прочитан: its tables are in the CSV files it names; open a file that lists them";
    return false;
  }
  perform(EditCommand{"Открытие сети", {DocumentSwap{m_document, NetworkDocument::of(network)}}});
  // The document is the network's own texts: no need to read them back.
  DocumentReading opened{std::get<network::Network>(std::move(read)), {}, {}};
  opened.nodeRows.resize(opened.network.nodes.size());
  opened.sectionRows.resize(opened.network.sections.size());
  for (std::size_t i = 0; i < opened.nodeRows.size(); ++i) opened.nodeRows[i] = static_cast<int>(i);
  for (std::size_t i = 0; i < opened.sectionRows.size(); ++i) opened.sectionRows[i] = static_cast<int>(i);
  m_reading = std::move(opened);
  return true;
}

void NetworkEditor::newNetwork() {
  perform(EditCommand{"Новая сеть", {DocumentSwap{m_document, NetworkDocument::fresh()}}});
}

std::optional<std::string> NetworkEditor::fileText(bool nameFault) {
  const Reading& read = reading();
  if (const auto* fault = std::get_if<DocumentFault>(&read)) {
    if (!nameFault) return std::nullopt;
    m_fault = *fault;
    m_status = "Сеть не сохранена: " + m_fault->text();
    ++m_revision;
    return std::nullopt;
  }
  return network::writeNetworkJson(std::get<DocumentReading>(read).network);
}

std::string NetworkEditor::draftText() const { return netedit::draftText(m_document); }

bool NetworkEditor::takeUpDraft(std::string_view text) {
  auto document = documentOfDraft(text);
  if (!document) return false;
  m_document = std::move(*document);
  m_history.clear();
  documentChanged();
  return true;
}

std::string NetworkEditor::tableCsv(TableKind table) const {
  std::string csv;
  for (const InputColumn& column : inputColumns(table)) csv += (csv.empty() ? "" : ",") + std::string(column.key);
  if (m_result) {
    csv += table == TableKind::Sections ? ",pipe,flow,velocity,reynolds,friction,loss" : ",pressure";
  }
  csv += "\r\n";
  const auto& rows = m_document.rows(table);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
      if (c > 0) csv += ',';
      gaspipe::network::appendCsvCell(csv, rows[r].cells[c]);
    }
    if (m_result && table == TableKind::Sections) {
      for (int c = 0; c <= static_cast<int>(SectionResultColumn::Loss); ++c) {
        csv += ',';
        gaspipe::network::appendCsvCell(csv, sectionResultText(static_cast<int>(r), static_cast<SectionResultColumn>(c)));
      }
    } else if (m_result) {
      csv += ',';
      gaspipe::network::appendCsvCell(csv, nodeResultText(static_cast<int>(r)));
    }
    csv += "\r\n";
  }
  return csv;
}

std::optional<Text> NetworkEditor::reportText(const LocalDate& date, bool trail) const {
  if (!m_result) return std::nullopt;
  if (!trail || !m_result->trails.empty()) return networkReportOf(m_calculated, *m_result, date);
  // The steps are recorded only when asked for: the same run again, keeping them.
  const auto run = network::runNetwork(m_calculated, m_result->mode, m_catalogue, true);
  return networkReportOf(m_calculated, std::get<network::NetworkResult>(run), date);
}

}  // namespace gaspipe::netedit
