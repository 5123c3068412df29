/*
 * Keeps a gas network's editable tables and settings, turns edits into undoable commands, and runs
 * a sizing or check of the network to show its figures beside the rows. Each edit goes through
 * perform(), which records it in the history and then, through documentChanged() and changed(),
 * drops the cached reading, the missing-node list and every result, status and note of the last
 * run. calculate() reads the document once (the reading is cached until the next edit), runs the
 * network, and maps the run's sections and nodes back to document rows through m_sectionResultOf
 * and m_nodeResultOf. The result accessors, the summary, the schematic and the CSV export all read
 * that mapping, so they show nothing until a run succeeds and nothing again after any edit.
 * Loading, new networks and drafts replace the whole document; loads and new networks do it as one
 * undoable swap.
 */
#include "netedit/NetworkEditor.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "netedit/CellRules.h"
#include "netedit/CsvText.h"
#include "netedit/DocumentDraft.h"
#include "netedit/MaterialCell.h"
#include "netedit/NetworkReportOf.h"
#include "netedit/SizedDiameters.h"
#include "netedit/WindowMessage.h"
#include "pipeflow/PlainNumber.h"
#include "report/NetworkFigures.h"
#include "network/NetworkCsvReader.h"
#include "network/NetworkGraph.h"
#include "network/NetworkJsonReader.h"
#include "network/NetworkJsonWriter.h"
#include "network/NetworkLayout.h"
#include "network/NetworkRun.h"
#include "network/ValueRanges.h"

namespace gaspipe::netedit {
namespace {

// Returned by reference from cell() for rows that do not exist, so it must outlive every caller.
const std::string kEmpty;
// The notes listed at most, and the ids a status line names at most.
constexpr std::size_t kNotesListed = 200;
constexpr std::size_t kIdsNamed = 20;

// Ids in quotes, separated by commas, the first kIdsNamed of them and how many others.
std::string namedIds(const std::vector<std::string>& ids) {
  std::string text;
  // With 23 ids this gives the first 20 quoted and then " и ещё 3".
  for (std::size_t i = 0; i < ids.size() && i < kIdsNamed; ++i) text += (i > 0 ? ", " : "") + network::quotedId(ids[i]);
  if (ids.size() > kIdsNamed) text += " и ещё " + std::to_string(ids.size() - kIdsNamed);
  return text;
}

std::string rowPlace(TableKind table, int row) {
  // Rows are counted from zero inside the editor and from one for the reader, so row 0 shows as
  // "строка 1".
  return std::string(tableCaption(table)) + ", строка " + std::to_string(row + 1);
}

// The table whose rows a run's message names by its ids.
std::optional<TableKind> tableNamedBy(network::MessageKind kind) {
  using network::MessageKind;
  // Any kind not listed here, and any message without ids, goes to the status line rather than to
  // a note at a row.
  switch (kind) {
    case MessageKind::NoPipePasses:
    case MessageKind::VelocityOverLimit:
    case MessageKind::ReynoldsFailed:
    case MessageKind::FrictionFailed:
    case MessageKind::DropFailed:
    case MessageKind::DropVanishes:
    case MessageKind::VelocityFormulaFailed:
    case MessageKind::FlowNotFinite:
    case MessageKind::FormulaHeld:
    case MessageKind::RegimeKeepsChanging:
      return TableKind::Sections;
    case MessageKind::NodeBelowLowest:
    case MessageKind::PressureGivesOut:
      return TableKind::Nodes;
    default:
      return std::nullopt;
  }
}

// One empty cell per input column of the table and no other content, so a new row is blank.
TableRow emptyRow(TableKind table) { return TableRow{std::vector<std::string>(inputColumns(table).size()), {}}; }

// Keeps empty parts: "a\tb\t" gives "a", "b" and "", and an empty text gives one empty part. The
// views point into text, so they live only as long as it does.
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
    // Only paths longer than kHead + kTail + 1 nodes are shortened, because hiding a single node
    // would save nothing.
    if (nodes.size() > kHead + kTail + 1 && i == kHead) {
      text += " – … (ещё " + std::to_string(nodes.size() - kHead - kTail) + ")";
      // With 12 nodes, indices 0 to 4 are written, then " – … (ещё 3)", then i jumps to 7 and the
      // loop's increment resumes at 8, so indices 5, 6 and 7 are the three left out.
      i = nodes.size() - kTail - 1;
      continue;
    }
    if (i > 0) text += " – ";
    text += nodes[i];
  }
  return text;
}

// Everything the network takes: the nodes' demands and the path flows.
double totalDemand(const network::Network& network) {
  double total = 0.0;
  // Demands and path flows are summed as given, whatever their sign.
  for (const auto& node : network.nodes) total += node.demand;
  for (const auto& section : network.sections) total += section.pathFlow;
  return total;
}

// The gas that leaves the source through its sections, as the run found it:
// each section's flow at the source's end. A sizing carries a section's path
// flow less its share α at the far end into it; a check takes the shares of
// the path flow at the section's "from" (1 − α) and "to" (α) nodes.
double sourceOutflow(const network::Network& network, const network::NetworkResult& result) {
  double out = 0.0;
  // Stops at the shorter of the two lists, so a result with fewer sections than the network does
  // not read past its end.
  for (std::size_t s = 0; s < network.sections.size() && s < result.sections.size(); ++s) {
    const auto& section = network.sections[s];
    const double flow = result.sections[s].flow;
    // For example, with α = 0.55, a path flow of 20 and a flow of 100 on a section leaving the
    // source, rest is 9 and the section adds 109.
    const double rest = (1.0 - network.alpha) * section.pathFlow;
    if (section.from == network.sourceNode) {
      out += flow + rest;
    } else if (section.to == network.sourceNode) {
      // A section entered at the source counts with its flow reversed, since its positive flow
      // runs towards the source.
      out += -flow + (result.mode == network::NetworkMode::Size ? rest : network.alpha * section.pathFlow);
    }
  }
  return out;
}

}  // namespace

// m_savedDraft is computed from m_document in the initializer list, so this relies on m_document
// being declared before m_savedDraft.
NetworkEditor::NetworkEditor(const flow::PipeCatalogue& catalogue)
    : m_catalogue(catalogue), m_document(NetworkDocument::fresh()), m_savedDraft(netedit::draftText(m_document)) {}

const std::string& NetworkEditor::cell(TableKind table, int row, int column) const {
  const auto& rows = m_document.rows(table);
  if (row < 0 || row >= static_cast<int>(rows.size())) return kEmpty;
  // A row out of range gives the shared empty string, but the column goes through at(), so an
  // out-of-range column throws std::out_of_range.
  return rows[row].cells.at(column);
}

std::optional<std::string> NetworkEditor::cellHint(TableKind table, int row, int column) const {
  const auto& rows = m_document.rows(table);
  // A blank row gets no hint, so unfilled rows are not marked as wrong.
  if (row < 0 || row >= static_cast<int>(rows.size()) || rows[row].blank()) return std::nullopt;
  // The cell's own rule comes first; the fault of the last run or save is shown only when it
  // points at exactly this table, row and column.
  if (auto message = CellRules::tableCell(table, column, rows[row].cells.at(column))) return message;
  if (m_fault && m_fault->table == table && m_fault->row == row && m_fault->column == column) return m_fault->message;
  return std::nullopt;
}

std::optional<std::string> NetworkEditor::settingHint(Setting setting) const {
  const std::string& text = m_document.setting(setting);
  // Category and Method get no rule of their own; the source node is only required to be
  // non-empty.
  switch (setting) {
    case Setting::Category:
    case Setting::Method:
      break;
    case Setting::SourceNode:
      if (trimmedCell(text).empty()) return windowMessageText(network::NetworkMessage{network::MessageKind::Missing});
      break;
    case Setting::PermissibleLoss:
      // An empty permissible loss is allowed because the category's default loss then applies.
      if (trimmedCell(text).empty()) break;
      [[fallthrough]];
    default:
      if (auto message = CellRules::setting(settingField(setting).key, text)) return message;
  }
  // Only these two settings can clash with the category's pressure limits, which pressureProblem()
  // checks.
  if (setting == Setting::SourcePressure || setting == Setting::PermissibleLoss) {
    if (auto problem = pressureProblem(setting)) return problem;
  }
  // A stored fault is shown only after the setting passed its own rules and the pressure check.
  if (m_fault && m_fault->setting == setting) return m_fault->message;
  return std::nullopt;
}

std::optional<std::string> NetworkEditor::pressureProblem(Setting setting) const {
  const std::string& category = m_document.setting(Setting::Category);
  // Only a category written as a single digit from 0 to 3 is checked; anything else is already
  // reported by its own rule.
  if (category.size() != 1 || category[0] < '0' || category[0] > '3') return std::nullopt;
  const auto source = CellRules::number(m_document.setting(Setting::SourcePressure));
  if (!source) return std::nullopt;
  // A network holding only the category, source pressure and loss is enough for checkPressures(),
  // so the hint needs no rows.
  network::Network network;
  network.category = category[0] - '0';
  network.sourcePressure = *source;
  if (const std::string& loss = m_document.setting(Setting::PermissibleLoss); !trimmedCell(loss).empty()) {
    network.permissibleLoss = CellRules::number(loss);
    if (!network.permissibleLoss) return std::nullopt;
  }
  const auto error = network::checkPressures(network);
  const std::string_view pointer = setting == Setting::SourcePressure ? "/source/pressure" : "/permissible_loss";
  // The check can fail on either setting; the error is shown only under the setting its pointer
  // names, so each field shows only its own problem.
  if (!error || error->place.pointer != pointer) return std::nullopt;
  return network::renderMessageText(*error, network::Language::Russian);
}

void NetworkEditor::setDecimalMark(DecimalMark mark) {
  if (mark == m_mark) return;
  m_mark = mark;
  // Only the display changes, so the revision is bumped for views to redraw but the document and
  // results are kept.
  ++m_revision;
}

std::string NetworkEditor::shownCell(TableKind table, int row, int column) const {
  const std::string& text = cell(table, row, column);
  return numberColumn(table, column) ? markedInput(text, m_mark) : text;
}

std::string NetworkEditor::shownSetting(Setting setting) const {
  const std::string& text = m_document.setting(setting);
  // These three are words or ids rather than numbers, so they are shown as typed without the
  // window's decimal mark.
  if (setting == Setting::Category || setting == Setting::Method || setting == Setting::SourceNode) return text;
  return markedInput(text, m_mark);
}

PressureMode NetworkEditor::settingsPressureMode() const {
  return m_document.setting(Setting::Category) == "3" ? PressureMode::MediumHigh : PressureMode::Low;
}

std::string NetworkEditor::settingCaption(Setting setting) const {
  return netedit::settingCaption(setting, settingsPressureMode());
}

std::string NetworkEditor::settingPlaceholder(Setting setting) const {
  const std::string& category = m_document.setting(Setting::Category);
  // Empty unless a valid category is chosen; then it is the category's default loss, written in
  // the window's decimal mark.
  if (setting != Setting::PermissibleLoss || category.size() != 1 || category[0] < '0' || category[0] > '3') return {};
  return markedFigure(flow::formatPlainNumber(network::defaultPermissibleLoss(category[0] - '0')), m_mark);
}

std::string NetworkEditor::settingNote(Setting setting) const {
  const PressureMode mode = settingsPressureMode();
  const bool low = mode == PressureMode::Low;
  const std::string unit(report::pressureUnit(mode));
  // At low pressure the main window takes its losses in daPa.
  const std::string mainWindow = low ? " В главном окне потери задаются в даПа: 1 даПа = 10 Па." : "";
  if (setting == Setting::SourcePressure) {
    const network::ValueRange range = network::sourcePressureRange(mode);
    const network::NetworkMessage rule = network::NetworkMessage{network::MessageKind::SourcePressureOutOfRange}
                                             .withNumber(range.low, range.unit)
                                             .withNumber(range.high, range.unit);
    return "Избыточное давление, " + unit + "; " + network::renderMessageText(rule, network::Language::Russian) + "." +
           mainWindow;
  }
  if (setting == Setting::PermissibleLoss) {
    // When there is no placeholder, the note just ends with a full stop and does not mention an
    // empty field.
    const std::string standing = settingPlaceholder(setting);
    return "Потери давления, " + unit + ", от узла питания до любого узла сети" +
           (standing.empty() ? std::string(".") : "; пусто — потери категории, " + standing + " " + unit + ".") +
           mainWindow;
  }
  return {};
}

std::string NetworkEditor::resultColumnNote(TableKind table, int resultColumn) const {
  // With results, the unit follows the network that was calculated, so the note matches the
  // figures in the result columns.
  const PressureMode mode = hasResults() ? m_calculated.pressureMode() : settingsPressureMode();
  const std::string unit(report::pressureUnit(mode));
  const std::string mainWindow =
      mode == PressureMode::Low ? " В главном окне потери задаются в даПа: 1 даПа = 10 Па." : "";
  if (table == TableKind::Nodes && resultColumn == 0) return "Избыточное давление в узле, " + unit + "." + mainWindow;
  if (table == TableKind::Sections && resultColumn == static_cast<int>(SectionResultColumn::Loss)) {
    return "Потери давления на участке, " + unit + "." + mainWindow;
  }
  return {};
}

void NetworkEditor::perform(EditCommand command) {
  // An empty command would only add an undo step that does nothing, so it is dropped before
  // reaching the history.
  if (command.steps.empty()) return;
  m_history.perform(m_document, std::move(command));
  documentChanged();
}

void NetworkEditor::documentChanged() {
  // Drops what derives from the document's text, then the run's state; changed() alone keeps
  // these, so calculate() can clear results without rereading.
  m_reading.reset();
  m_missingNodes.reset();
  changed();
}

const NetworkEditor::Reading& NetworkEditor::reading() const {
  // Read lazily and cached; the cache stays valid until documentChanged() resets it.
  if (!m_reading) m_reading = readDocument(m_document);
  return *m_reading;
}

void NetworkEditor::changed() {
  // The revision rises on every change so views know to redraw; everything a run or a fault left
  // behind is dropped with it.
  ++m_revision;
  m_result.reset();
  m_fault.reset();
  m_status.clear();
  m_notes.clear();
  m_sectionResultOf.clear();
  m_nodeResultOf.clear();
  m_mainSections.clear();
}

void NetworkEditor::setCell(TableKind table, int row, int column, const std::string& text) {
  const std::string& before = cell(table, row, column);
  // The text shown given back (a typed number in the window's mark) is no change.
  if (row < 0 || row >= rowCount(table) || before == text || shownCell(table, row, column) == text) return;
  perform(EditCommand{"Правка ячейки", {CellEdit{table, row, column, before, text}}});
}

void NetworkEditor::setSetting(Setting setting, const std::string& text) {
  const std::string& before = m_document.setting(setting);
  if (before == text || shownSetting(setting) == text) return;
  perform(EditCommand{"Правка настройки", {SettingEdit{setting, before, text}}});
}

void NetworkEditor::insertRows(TableKind table, int at, int count) {
  // An insertion point past the end is clamped to the end; a count of zero or less adds no steps
  // and perform() ignores the command.
  at = std::clamp(at, 0, rowCount(table));
  EditCommand command{"Добавление строк", {}};
  // Rows go to at, at + 1 and so on, so the inserted block keeps its order.
  for (int i = 0; i < count; ++i) command.steps.push_back(RowInsert{table, at + i, emptyRow(table)});
  perform(std::move(command));
}

void NetworkEditor::removeRows(TableKind table, int first, int count) {
  if (first < 0) return;
  // When first is past the last row, count becomes zero or less and nothing is removed.
  count = std::min(count, rowCount(table) - first);
  EditCommand command{"Удаление строк", {}};
  // Each step removes the row at first, because the rows below move up after every removal; the
  // step keeps the removed content so undo can put it back.
  for (int i = 0; i < count; ++i) command.steps.push_back(RowRemove{table, first, m_document.rows(table)[first + i]});
  perform(std::move(command));
}

void NetworkEditor::moveRow(TableKind table, int from, int to) {
  const int rows = rowCount(table);
  if (from < 0 || from >= rows || to < 0 || to >= rows || from == to) return;
  const TableRow content = m_document.rows(table)[from];
  // The insert index is taken after the removal; both steps form one command, so a single undo
  // moves the row back.
  perform(EditCommand{"Перемещение строки", {RowRemove{table, from, content}, RowInsert{table, to, content}}});
}

void NetworkEditor::paste(TableKind table, int row, int column, std::string_view block) {
  if (row < 0 || column < 0) return;
  // A trailing line break, as spreadsheets add to a copied block, is removed once so it does not
  // become an extra empty row.
  if (!block.empty() && block.back() == '\n') block.remove_suffix(1);
  if (!block.empty() && block.back() == '\r') block.remove_suffix(1);
  const int columns = static_cast<int>(inputColumns(table).size());
  // Where there is no row yet (an empty table, or past the last row) the
  // block is new rows: it starts at the first column, whichever was active.
  if (row >= rowCount(table)) column = 0;
  EditCommand command{"Вставка", {}};
  int rows = rowCount(table);
  int target = row;
  for (std::string_view line : splitBlock(block, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (target >= rows) command.steps.push_back(RowInsert{table, rows++, emptyRow(table)});
    int c = column;
    for (std::string_view text : splitBlock(line, '\t')) {
      // Cells past the table's last column are dropped rather than wrapped onto the next row.
      if (c >= columns) break;
      // A row that exists only in this command has no cell yet, so its before-text is empty.
      const std::string before = target < rowCount(table) ? cell(table, target, c) : std::string();
      // Unchanged cells make no step, so pasting the same block again leaves no undo entry of its
      // own.
      if (before != text) command.steps.push_back(CellEdit{table, target, c, before, std::string(text)});
      ++c;
    }
    ++target;
  }
  perform(std::move(command));
  // Pasted sections may name nodes not yet in the node table; the status line lists them after
  // perform() has cleared it.
  if (table == TableKind::Sections) nameMissingNodes();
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
  // Clears the previous run's results first, so a failed run shows only its fault.
  changed();
  const Reading& read = reading();
  if (const auto* fault = std::get_if<DocumentFault>(&read)) {
    m_fault = *fault;
    noteFault();
    return false;
  }
  const auto& reading = std::get<DocumentReading>(read);
  // The last argument leaves trail recording off; reportText() runs again with it on when a report
  // needs the steps.
  auto run = network::runNetwork(reading.network, mode, m_catalogue, false);
  if (auto* error = std::get_if<network::NetworkError>(&run)) {
    m_fault = reading.faultOf(*error);
    noteFault();
    return false;
  }
  m_result = std::move(std::get<network::NetworkResult>(run));
  m_calculated = reading.network;
  // Document rows that did not enter the network, such as blank rows, keep -1 and show no result.
  m_sectionResultOf.assign(m_document.sections.size(), -1);
  m_nodeResultOf.assign(m_document.nodes.size(), -1);
  m_mainSections.assign(m_document.sections.size(), false);
  for (std::size_t i = 0; i < reading.sectionRows.size(); ++i) m_sectionResultOf[reading.sectionRows[i]] = static_cast<int>(i);
  for (std::size_t i = 0; i < reading.nodeRows.size(); ++i) m_nodeResultOf[reading.nodeRows[i]] = static_cast<int>(i);
  // mainDirection holds indices into the network's sections, turned into document rows through
  // sectionRows.
  for (int section : m_result->mainDirection) m_mainSections[reading.sectionRows[section]] = true;

  // One sentence in the status line: what was done, the main direction and
  // what holds for the network as a whole; what is at a row goes to the notes.
  m_status = mode == network::NetworkMode::Size ? "Диаметры подобраны"
             : m_result->converged                ? "Сеть проверена"
                                                  : "Сеть проверена, но расчет не сошелся";
  // Maps from id to document row, one for sections and one for nodes, built only when a message
  // first needs that table.
  std::unordered_map<std::string_view, int> rowOf[2];
  std::size_t unlisted = 0;
  for (const auto& message : m_result->messages) {
    const auto table = tableNamedBy(message.kind);
    if (!table || message.ids.empty()) {
      m_status += "; " + windowMessageText(message);
      continue;
    }
    // After kNotesListed notes further row messages are only counted, but the status still gives
    // their full number.
    if (m_notes.size() >= kNotesListed) {
      ++unlisted;
      continue;
    }
    auto& rows = rowOf[*table == TableKind::Sections ? 0 : 1];
    if (rows.empty()) {
      if (*table == TableKind::Sections) {
        for (std::size_t i = 0; i < m_calculated.sections.size(); ++i) rows.emplace(m_calculated.sections[i].id, reading.sectionRows[i]);
      } else {
        for (std::size_t i = 0; i < m_calculated.nodes.size(); ++i) rows.emplace(m_calculated.nodes[i].id, reading.nodeRows[i]);
      }
    }
    // Only the message's first id places the note; an id not found gives a note with no row.
    const auto at = rows.find(message.ids.front());
    const int row = at == rows.end() ? -1 : at->second;
    const std::string text = windowMessageText(message);
    m_notes.push_back(EditorNote{row < 0 ? text : rowPlace(*table, row) + ": " + text, table, row, -1});
  }
  if (!m_notes.empty()) m_status += "; замечаний: " + std::to_string(m_notes.size() + unlisted) + ", они перечислены ниже";
  m_status += ".";
  // The counting note goes last, after the notes it stands for.
  if (unlisted > 0) m_notes.push_back(EditorNote{"… и ещё " + std::to_string(unlisted), std::nullopt, -1, -1});
  return true;
}

void NetworkEditor::noteFault() {
  // Expects m_fault to be set; the status and a single note both carry the fault's text, the note
  // pointing at its cell or setting.
  m_status = m_fault->text();
  m_notes.push_back(EditorNote{m_status, m_fault->table, m_fault->row, m_fault->column, m_fault->setting});
}

int NetworkEditor::acceptDiameters() {
  if (!hasSizing()) return 0;
  constexpr int kDiameter = static_cast<int>(SectionColumn::Diameter);
  EditCommand command{"Принятие диаметров", {}};
  for (int row = 0; row < rowCount(TableKind::Sections); ++row) {
    const auto* result = sectionResult(row);
    // Sections without a finite positive sized diameter are left as typed.
    if (result == nullptr || !std::isfinite(result->diameter) || result->diameter <= 0.0) continue;
    const double diameter = keptDiameter(result->diameter);
    const std::string& before = cell(TableKind::Sections, row, kDiameter);
    // A diameter already typed as this one stays as typed.
    if (CellRules::number(before) == std::optional<double>(diameter)) continue;
    command.steps.push_back(CellEdit{TableKind::Sections, row, kDiameter, before, flow::formatPlainNumber(diameter)});
  }
  const int written = static_cast<int>(command.steps.size());
  // The sized pipes are now the typed ones: the sizing's figures still hold.
  std::optional<network::NetworkResult> result = std::move(m_result);
  network::Network calculated = std::move(m_calculated);
  std::vector<int> sectionResultOf = std::move(m_sectionResultOf);
  std::vector<int> nodeResultOf = std::move(m_nodeResultOf);
  std::vector<bool> mainSections = std::move(m_mainSections);
  perform(std::move(command));
  m_result = std::move(result);
  m_calculated = std::move(calculated);
  m_sectionResultOf = std::move(sectionResultOf);
  m_nodeResultOf = std::move(nodeResultOf);
  m_mainSections = std::move(mainSections);
  // When no cell needed a change, perform() did nothing and the status still reports that the
  // diameters are already in place.
  m_status = written == 0 ? "Диаметры уже приняты." : "Диаметры приняты: участков " + std::to_string(written) + ".";
  ++m_revision;
  return written;
}

const network::SectionResult* NetworkEditor::sectionResult(int row) const {
  // No result while no run succeeded, and none for a row that had no part in the run.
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
  return result ? markedFigure(report::sectionFigureText(*result, column, m_calculated.pressureMode()), m_mark)
                : std::string();
}

std::string NetworkEditor::nodeResultText(int row) const {
  const auto* result = nodeResult(row);
  return result ? markedFigure(report::pressureText(result->pressure, m_calculated.pressureMode()), m_mark)
                : std::string();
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
    // The node id comes from the calculated network at the same index, so result nodes are taken
    // to follow its node order.
    text = "Наименьшее давление " + markedFigure(report::pressureText(m_result->nodes[lowest].pressure, mode), m_mark) + " " +
           std::string(report::pressureUnit(mode)) + " в узле «" + m_calculated.nodes[lowest].id + "»; ";
  }
  text += "нагрузка сети " + markedFigure(report::fixedText(totalDemand(m_calculated), 2), m_mark) +
          " нм3/ч, из источника " + markedFigure(report::fixedText(sourceOutflow(m_calculated, *m_result), 2), m_mark) +
          " нм3/ч";
  if (!m_result->mainDirection.empty()) {
    std::vector<std::string_view> path{m_calculated.sourceNode};
    for (int section : m_result->mainDirection) {
      const auto& s = m_calculated.sections[section];
      // Each section's far end is whichever of its ends is not the previous node, so the path is
      // walked from the source without knowing the sections' direction.
      path.push_back(s.from == path.back() ? s.to : s.from);
    }
    text += "; главное направление " + joinedPath(path);
    // A NaN specific loss is left out of the text rather than shown.
    if (!std::isnan(m_result->mainSpecificLoss)) {
      text += ", R = " + markedFigure(report::specificLossText(m_result->mainSpecificLoss), m_mark) +
              (mode == PressureMode::Low ? " Па/м" : " МПа²/м");
    }
  }
  if (m_result->mode == network::NetworkMode::Check) {
    text += "; итераций: " + std::to_string(m_result->iterations);
    text += m_result->converged ? "; расчет сошелся" : "; расчет не сошелся";
  }
  return text;
}

const std::vector<std::string>& NetworkEditor::missingNodes() const {
  // Cached until the next documentChanged(); every edit through perform() resets it.
  if (m_missingNodes) return *m_missingNodes;
  // The ids as the core reads the cells: blanks about them dropped.
  std::unordered_set<std::string_view> listed;
  for (const TableRow& row : m_document.nodes) {
    // Blank rows do not count as listing a node, matching how the document is read.
    if (!row.blank()) listed.insert(trimmedCell(row.cells[static_cast<int>(NodeColumn::Id)]));
  }
  std::vector<std::string> missing;
  std::unordered_set<std::string_view> named;
  auto consider = [&](std::string_view id) {
    // Empty ids and ids already in the node table are skipped; each missing id is named once, in
    // the order first met: the source node, then the sections by row.
    if (!id.empty() && !listed.contains(id) && named.insert(id).second) missing.emplace_back(id);
  };
  consider(trimmedCell(m_document.setting(Setting::SourceNode)));
  for (const TableRow& row : m_document.sections) {
    if (row.blank()) continue;
    consider(trimmedCell(row.cells[static_cast<int>(SectionColumn::From)]));
    consider(trimmedCell(row.cells[static_cast<int>(SectionColumn::To)]));
  }
  m_missingNodes = std::move(missing);
  return *m_missingNodes;
}

int NetworkEditor::addMissingNodes() {
  // A copy, because perform() resets the cache this list lives in.
  const std::vector<std::string> missing = missingNodes();
  if (missing.empty()) return 0;
  EditCommand command{"Добавление узлов", {}};
  int row = rowCount(TableKind::Nodes);
  for (const std::string& id : missing) {
    TableRow added = emptyRow(TableKind::Nodes);
    added.cells[static_cast<int>(NodeColumn::Id)] = id;
    added.cells[static_cast<int>(NodeColumn::Demand)] = "0";
    command.steps.push_back(RowInsert{TableKind::Nodes, row++, std::move(added)});
  }
  // Taken before the insertion, so it is the row of the first added node.
  const int first = rowCount(TableKind::Nodes);
  perform(std::move(command));
  // Each added node is named, so that a mistyped id is seen and found.
  m_status = "Добавлены узлы с нагрузкой 0: " + namedIds(missing) + ".";
  // The notes are added after perform(), which clears notes; the status still names all ids
  // through namedIds().
  for (std::size_t i = 0; i < missing.size() && i < kNotesListed; ++i) {
    const int at = first + static_cast<int>(i);
    m_notes.push_back(EditorNote{rowPlace(TableKind::Nodes, at) + ": добавлен узел " + network::quotedId(missing[i]),
                                 TableKind::Nodes, at, static_cast<int>(NodeColumn::Id)});
  }
  if (missing.size() > kNotesListed) {
    m_notes.push_back(EditorNote{"… и ещё " + std::to_string(missing.size() - kNotesListed), std::nullopt, -1, -1});
  }
  return static_cast<int>(missing.size());
}

void NetworkEditor::nameMissingNodes() {
  const auto& missing = missingNodes();
  if (missing.empty()) return;
  // Appends to any status already set, such as the table-loaded message from loadTable().
  if (!m_status.empty()) m_status += ". ";
  m_status += "В таблице узлов нет " + namedIds(missing) + " (всего " + std::to_string(missing.size()) +
              "); «Добавить узлы» добавит их с нагрузкой 0.";
}

Schematic NetworkEditor::schematic() const {
  Schematic schematic;
  const auto* reading = std::get_if<DocumentReading>(&this->reading());
  // A document that does not read, or whose graph cannot be built, gives an empty schematic.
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
    // A node is flagged only when a result exists and marks it not ok, so before any run nothing
    // is flagged.
    schematic.nodes.push_back(SchematicNode{network.nodes[n].id, places[n].x, places[n].y, row,
                                            result && !result->ok, static_cast<int>(n) == graph->source()});
  }
  schematic.sections.reserve(network.sections.size());
  for (std::size_t s = 0; s < network.sections.size(); ++s) {
    const int row = reading->sectionRows[s];
    const auto* result = sectionResult(row);
    std::string label = network.sections[s].id;
    if (result) {
      // With a result the label shows the pipe and the flow in place of the section's id.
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
  // A text recognised as a CSV table loads into that one table; anything else is read as a network
  // JSON file.
  if (const auto table = csvTableOf(fileText)) return loadTable(*table, fileText);
  auto read = network::readNetworkJson(fileText);
  if (auto* error = std::get_if<network::NetworkError>(&read)) {
    changed();
    m_status = "Файл сети не прочитан: " + network::renderMessage(*error, network::Language::Russian);
    return false;
  }
  const auto& network = std::get<network::Network>(read);
  // A network that keeps its tables in separate CSV files is refused here, and the document is
  // left as it was.
  if (!network.nodesFile.empty() || !network.sectionsFile.empty()) {
    changed();
    m_status = "Файл сети не прочитан: его таблицы лежат в файлах CSV, которые он называет; откройте файл, в котором они перечислены";
    return false;
  }
  // Loading is one undoable step that swaps the whole document.
  perform(EditCommand{"Открытие сети", {DocumentSwap{m_document, NetworkDocument::of(network)}}});
  // The document is the network's own texts: no need to read them back.
  DocumentReading opened{std::get<network::Network>(std::move(read)), {}, {}};
  opened.nodeRows.resize(opened.network.nodes.size());
  opened.sectionRows.resize(opened.network.sections.size());
  for (std::size_t i = 0; i < opened.nodeRows.size(); ++i) opened.nodeRows[i] = static_cast<int>(i);
  for (std::size_t i = 0; i < opened.sectionRows.size(); ++i) opened.sectionRows[i] = static_cast<int>(i);
  m_reading = std::move(opened);
  // After the swap, so the opened network counts as unchanged.
  markSaved();
  return true;
}

bool NetworkEditor::loadTable(TableKind table, std::string_view csv) {
  network::Network read;
  const std::string name(tableCaption(table));
  const auto error = table == TableKind::Sections ? network::readSectionsCsv(csv, name, read.sections)
                                                  : network::readNodesCsv(csv, name, read.nodes);
  if (error) {
    changed();
    m_status = "Таблица не прочитана: " + network::renderMessage(*error, network::Language::Russian);
    return false;
  }
  NetworkDocument document = m_document;
  // Only this table's rows are replaced; the other table and the settings stay, and the whole
  // change is one undoable swap.
  document.rows(table) = std::move(NetworkDocument::of(read).rows(table));
  const std::size_t rows = document.rows(table).size();
  perform(EditCommand{"Открытие таблицы", {DocumentSwap{m_document, std::move(document)}}});
  m_status = "Таблица «" + name + "» прочитана, строк: " + std::to_string(rows);
  if (table == TableKind::Sections) nameMissingNodes();
  return true;
}

void NetworkEditor::newNetwork() {
  perform(EditCommand{"Новая сеть", {DocumentSwap{m_document, NetworkDocument::fresh()}}});
  // After the swap, so a new network counts as unchanged.
  markSaved();
}

std::optional<std::string> NetworkEditor::fileText(bool nameFault) {
  const Reading& read = reading();
  if (const auto* fault = std::get_if<DocumentFault>(&read)) {
    // Without nameFault a document that does not read just gives no text and leaves the status and
    // notes alone.
    if (!nameFault) return std::nullopt;
    m_fault = *fault;
    // The old notes are cleared so the fault's note is the only one listed.
    m_notes.clear();
    noteFault();
    m_status = "Сеть не сохранена: " + m_status;
    ++m_revision;
    return std::nullopt;
  }
  return network::writeNetworkJson(std::get<DocumentReading>(read).network);
}

std::string NetworkEditor::draftText() const { return netedit::draftText(m_document); }

// A draft that does not parse leaves the document as it was.
bool NetworkEditor::takeUpDraft(std::string_view text) {
  auto document = documentOfDraft(text);
  if (!document) return false;
  m_document = std::move(*document);
  // The draft replaces the document outside the history, so the history is cleared and no undo can
  // return to a document that is gone.
  m_history.clear();
  documentChanged();
  return true;
}

std::string NetworkEditor::tableCsv(TableKind table, const CsvFormat& format) const {
  // Starts with a byte order mark only when the format asks for one.
  std::string csv = format.byteOrderMark ? "\xEF\xBB\xBF" : "";
  const auto columns = inputColumns(table);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (c > 0) csv += format.separator;
    csv += columns[c].key;
  }
  if (m_result) {
    // Result columns appear in the header only while there are results, matching the cells added
    // to each row below.
    for (std::string_view key : table == TableKind::Sections ? network::sectionResultColumns() : network::nodeResultColumns()) {
      (csv += format.separator) += key;
    }
  }
  // Rows end with CR LF.
  csv += "\r\n";
  const auto& rows = m_document.rows(table);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
      if (c > 0) csv += format.separator;
      // The file's keywords, so the table opens again.
      const bool material = table == TableKind::Sections && c == static_cast<std::size_t>(SectionColumn::Material);
      // Materials are written as the file's keywords rather than as shown, so the exported table
      // can be opened again.
      appendSpreadsheetCell(csv, material ? materialKeywordOf(rows[r].cells[c]) : rows[r].cells[c], format,
                            numberColumn(table, static_cast<int>(c)));
    }
    if (m_result && table == TableKind::Sections) {
      for (int c = 0; c < report::kSectionFigureCount; ++c) {
        csv += format.separator;
        // Result cells go through the row's mapping, so a row outside the last run gets empty
        // result cells.
        appendSpreadsheetCell(csv, sectionResultText(static_cast<int>(r), static_cast<SectionResultColumn>(c)), format, true);
      }
    } else if (m_result) {
      csv += format.separator;
      appendSpreadsheetCell(csv, nodeResultText(static_cast<int>(r)), format, true);
    }
    csv += "\r\n";
  }
  return csv;
}

std::optional<Text> NetworkEditor::reportText(const LocalDate& date, bool trail) const {
  if (!m_result) return std::nullopt;
  // Without a request for steps, or when the result already holds them, the report uses the stored
  // result.
  if (!trail || !m_result->trails.empty()) return networkReportOf(m_calculated, *m_result, date);
  // The steps are recorded only when asked for: the same run again, keeping them.
  const auto run = network::runNetwork(m_calculated, m_result->mode, m_catalogue, true);
  return networkReportOf(m_calculated, std::get<network::NetworkResult>(run), date);
}

}  // namespace gaspipe::netedit
