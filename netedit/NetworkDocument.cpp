/*
 * Turns the window's document of texts into a network by passing it through the core's readers,
 * and back again. readDocument writes the settings as a network JSON and reads that. It then
 * writes each table as a semicolon CSV, blank rows left out, and reads that too. Every fault is
 * mapped back to the setting, table row and column the window shows. DocumentReading keeps, for
 * each section and node, the table row it came from; faultOf, sectionRowOf and nodeRowOf use this
 * to place later faults. NetworkDocument::of goes the other way, writing each value of a network
 * as the table shows it.
 */
#include "netedit/NetworkDocument.h"

#include <charconv>

#include "json/JsonStream.h"
#include "netedit/CellRules.h"
#include "netedit/CsvText.h"
#include "netedit/MaterialCell.h"
#include "netedit/WindowMessage.h"
#include "pipeflow/PlainNumber.h"
#include "network/NetworkCsvReader.h"
#include "network/NetworkJsonReader.h"

namespace gaspipe::netedit {
namespace {

// A table as the semicolon-separated CSV the core reads, blank rows left out;
// rowOf receives the table row of each CSV record.
std::string tableCsv(TableKind kind, const std::vector<TableRow>& rows, std::vector<int>& rowOf) {
  // The header names every input column, required or not, in the order of the row's cells.
  std::string csv;
  for (const InputColumn& column : inputColumns(kind)) {
    if (!csv.empty()) csv += ';';
    csv += column.key;
  }
  csv += '\n';
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].blank()) continue;
    // rowOf grows with each record; for example, row 0 blank with rows 1 and 2 typed gives rowOf
    // {1, 2}.
    rowOf.push_back(static_cast<int>(r));
    for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
      if (c > 0) csv += ';';
      // «сталь» and «полиэтилен» as the core's keywords.
      if (kind == TableKind::Sections && c == static_cast<std::size_t>(SectionColumn::Material)) {
        appendCsvCell(csv, materialKeywordOf(rows[r].cells[c]));
      } else {
        appendCsvCell(csv, rows[r].cells[c]);
      }
    }
    csv += '\n';
  }
  return csv;
}

// A CSV record's fault at its table row and column.
DocumentFault csvFault(TableKind kind, const network::NetworkError& error, const std::vector<int>& rowOf) {
  // Row and column stay -1 when the error names no record or no column, leaving only the table.
  DocumentFault fault{kind, -1, -1, std::nullopt, windowMessageText(error)};
  const int row = error.place.row;
  // The error's row counts CSV records, so rowOf turns it into the table row; a row outside them
  // keeps -1.
  if (row >= 0 && row < static_cast<int>(rowOf.size())) fault.row = rowOf[row];
  if (!error.place.column.empty()) fault.column = columnOf(kind, error.place.column);
  return fault;
}

std::optional<DocumentFault> settingsJson(const NetworkDocument& document, std::string& out) {
  const std::string& category = document.setting(Setting::Category);
  // Only a single digit from 0 to 3 is a category; "4", "" or "01" are refused at the category
  // setting.
  if (category.size() != 1 || category[0] < '0' || category[0] > '3') {
    return DocumentFault{std::nullopt, -1, -1, Setting::Category,
                         windowMessageText(network::NetworkMessage{network::MessageKind::BadCategory})};
  }
  // The tables are named "nodes" and "sections" here, but readDocument clears these names after
  // reading and fills the tables from the document's rows.
  json::Json settings = {{"format", "gaspipe-network"},
                         {"version", 1},
                         {"category", category[0] - '0'},
                         {"method", document.setting(Setting::Method)},
                         {"nodes", "nodes"},
                         {"sections", "sections"}};
  json::Json source = {{"node", document.setting(Setting::SourceNode)}};
  for (const SettingField& field : settingFields()) {
    if (field.setting == Setting::Category || field.setting == Setting::Method || field.setting == Setting::SourceNode) {
      continue;
    }
    const std::string& text = document.setting(field.setting);
    // An empty permissible loss is left out, since the network holds that value as optional; every
    // other number must be given.
    if (field.setting == Setting::PermissibleLoss && trimmedCell(text).empty()) continue;
    std::string problem;
    const auto value = CellRules::number(text, &problem);
    // The first bad setting, in settingFields order, stops the reading with number's message.
    if (!value) return DocumentFault{std::nullopt, -1, -1, field.setting, problem};
    (field.setting == Setting::SourcePressure ? source : settings)[std::string(field.key)] = *value;
  }
  // The source pressure goes under "source"; the other numbers go at the top level under their
  // keys.
  settings["source"] = std::move(source);
  out = json::toText(settings, flow::appendPlainNumber);
  return std::nullopt;
}

// Maps a JSON pointer from the core back to a setting: either one of the two source pointers, or
// "/" followed by a setting's key for the top-level ones. Anything else gives none.
std::optional<Setting> settingOfPointer(std::string_view pointer) {
  if (pointer == "/source/node") return Setting::SourceNode;
  if (pointer == "/source/pressure") return Setting::SourcePressure;
  for (const SettingField& field : settingFields()) {
    if (pointer.size() > 1 && pointer.substr(1) == field.key) return field.setting;
  }
  return std::nullopt;
}

}  // namespace

// A row of only spaces and tabs is blank, and so is a row with no cells.
bool TableRow::blank() const {
  for (const auto& cell : cells) {
    if (!trimmedCell(cell).empty()) return false;
  }
  return true;
}

NetworkDocument NetworkDocument::fresh() {
  network::Network network;
  network.sourceNode = "ГРП";
  network.sourcePressure = 3000.0;
  // The source node is also added to the nodes, so the source names a node of the table.
  network.nodes.push_back(network::NetworkNode{"ГРП", 0.0, std::nullopt, std::nullopt, {}});
  return of(network);
}

NetworkDocument NetworkDocument::of(const network::Network& network) {
  NetworkDocument document;
  document.setting(Setting::Category) = std::to_string(network.category);
  // Any method other than Code is written as "program".
  document.setting(Setting::Method) = network.method == FrictionMethod::Code ? "code" : "program";
  document.setting(Setting::Density) = flow::formatPlainNumber(network.density);
  document.setting(Setting::Alpha) = flow::formatPlainNumber(network.alpha);
  document.setting(Setting::LocalLosses) = flow::formatPlainNumber(network.localLosses);
  document.setting(Setting::SourceNode) = network.sourceNode;
  document.setting(Setting::SourcePressure) = flow::formatPlainNumber(network.sourcePressure);
  // With no permissible loss the setting stays empty, and settingsJson then leaves it out.
  if (network.permissibleLoss) document.setting(Setting::PermissibleLoss) = flow::formatPlainNumber(*network.permissibleLoss);
  document.extra = network.extra;
  document.sourceExtra = network.sourceExtra;
  auto optional = [](const std::optional<double>& value) { return value ? flow::formatPlainNumber(*value) : std::string(); };
  document.nodes.reserve(network.nodes.size());
  for (const auto& node : network.nodes) {
    // Node cells go id, demand, x, y. This order must match inputColumns(TableKind::Nodes), since
    // tableCsv writes the cells under that header. An absent x or y shows as an empty cell.
    document.nodes.push_back(
        TableRow{{node.id, flow::formatPlainNumber(node.demand), optional(node.x), optional(node.y)}, node.extra});
  }
  document.sections.reserve(network.sections.size());
  for (const auto& section : network.sections) {
    // Section cells go id, from, to, length, path flow, material, diameter, in step with
    // inputColumns(TableKind::Sections). The material is shown in the table's Russian words.
    document.sections.push_back(TableRow{{section.id, section.from, section.to, flow::formatPlainNumber(section.length),
                                          flow::formatPlainNumber(section.pathFlow),
                                          std::string(materialCellText(section.material)),
                                          optional(section.diameter)},
                                         section.extra});
  }
  return document;
}

std::string DocumentFault::text() const {
  std::string place;
  if (setting) {
    // A setting fault names the setting only. A table fault names the table, the row counted from
    // 1 and the column, so row 2 shows as "строка 3".
    place = settingField(*setting).caption;
  } else if (table) {
    place = tableCaption(*table);
    if (row >= 0) place += ", строка " + std::to_string(row + 1);
    if (column >= 0) place += ", " + std::string(inputColumns(*table)[column].caption);
  }
  return place.empty() ? message : place + ": " + message;
}

DocumentFault DocumentReading::faultOf(const network::NetworkError& error) const {
  using network::MessageKind;
  const std::string& pointer = error.place.pointer;
  // A repeated id names the row that has it first as the table counts rows,
  // from 1, blank rows included.
  network::NetworkMessage message = error;
  // The duplicate's number is a record index, which the row map turns into a table row; with
  // sectionRows {0, 2, 3}, the number 1 becomes 2. An index outside the map is kept as it is.
  if ((message.kind == MessageKind::DuplicateNodeId || message.kind == MessageKind::DuplicateSectionId) &&
      !message.numbers.empty()) {
    const auto& rows = message.kind == MessageKind::DuplicateNodeId ? nodeRows : sectionRows;
    const double index = message.numbers.front().value;
    if (index >= 0 && index < static_cast<double>(rows.size())) message.numbers.front().value = rows[static_cast<std::size_t>(index)];
  }
  DocumentFault fault{std::nullopt, -1, -1, settingOfPointer(pointer), windowMessageText(message)};
  for (const TableKind kind : {TableKind::Sections, TableKind::Nodes}) {
    const std::string prefix = kind == TableKind::Sections ? "/sections/" : "/nodes/";
    if (pointer.rfind(prefix, 0) != 0) continue;
    fault.table = kind;
    int index = -1;
    const char* start = pointer.data() + prefix.size();
    const char* end = pointer.data() + pointer.size();
    // For "/sections/3/from" this reads 3, then takes row sectionRows[3] and column "from". An
    // unread or out-of-range index leaves the row at -1 with the table still set.
    const auto parsed = std::from_chars(start, end, index);
    const auto& rows = kind == TableKind::Sections ? sectionRows : nodeRows;
    if (index >= 0 && index < static_cast<int>(rows.size())) fault.row = rows[index];
    if (parsed.ptr < end && *parsed.ptr == '/') fault.column = columnOf(kind, std::string_view(parsed.ptr + 1, static_cast<std::size_t>(end - parsed.ptr - 1)));
  }
  // A fault of the network as a whole that names sections or nodes (a loop
  // when sizing, nodes cut off from the source) is at the row of the first.
  if (!fault.table && !fault.setting && !error.ids.empty()) {
    if (error.kind == MessageKind::LoopRefused) {
      // If the id is not in the reading, the row stays -1 and no table is named.
      fault.row = sectionRowOf(error.ids.front());
      if (fault.row >= 0) fault.table = TableKind::Sections;
    } else if (error.kind == MessageKind::NoPathFromSource) {
      fault.row = nodeRowOf(error.ids.front());
      if (fault.row >= 0) fault.table = TableKind::Nodes;
    }
  }
  return fault;
}

int DocumentReading::sectionRowOf(std::string_view id) const {
  // Stops at the shorter of the two lists, so a reading with no row map finds nothing.
  for (std::size_t i = 0; i < network.sections.size() && i < sectionRows.size(); ++i) {
    if (network.sections[i].id == id) return sectionRows[i];
  }
  return -1;
}

int DocumentReading::nodeRowOf(std::string_view id) const {
  for (std::size_t i = 0; i < network.nodes.size() && i < nodeRows.size(); ++i) {
    if (network.nodes[i].id == id) return nodeRows[i];
  }
  return -1;
}

std::variant<DocumentReading, DocumentFault> readDocument(const NetworkDocument& document) {
  std::string json;
  // Settings are read first, so a bad setting is reported before any table cell.
  if (auto fault = settingsJson(document, json)) return *fault;
  auto read = network::readNetworkJson(json);
  if (const auto* error = std::get_if<network::NetworkError>(&read)) {
    // The settings JSON holds no table rows yet, so the fault is placed with empty row maps: at a
    // setting, or on the network as a whole.
    DocumentReading none;
    return none.faultOf(*error);
  }
  DocumentReading reading{std::move(std::get<network::Network>(read)), {}, {}};
  network::Network& network = reading.network;
  // The tables are read from the document below, not from these files.
  network.nodesFile.clear();
  network.sectionsFile.clear();
  network.extra = document.extra;
  network.sourceExtra = document.sourceExtra;
  const std::string nodes = tableCsv(TableKind::Nodes, document.nodes, reading.nodeRows);
  // Nodes are read before sections, so a node fault is reported first and the sections table is
  // then not read.
  if (const auto error = network::readNodesCsv(nodes, "nodes", network.nodes)) {
    return csvFault(TableKind::Nodes, *error, reading.nodeRows);
  }
  const std::string sections = tableCsv(TableKind::Sections, document.sections, reading.sectionRows);
  if (const auto error = network::readSectionsCsv(sections, "sections", network.sections)) {
    return csvFault(TableKind::Sections, *error, reading.sectionRows);
  }
  // network.nodes[i] is taken as CSV record i, so its extra keys come from table row nodeRows[i];
  // the same holds for sections.
  for (std::size_t i = 0; i < network.nodes.size(); ++i) network.nodes[i].extra = document.nodes[reading.nodeRows[i]].extra;
  for (std::size_t i = 0; i < network.sections.size(); ++i) {
    network.sections[i].extra = document.sections[reading.sectionRows[i]].extra;
  }
  return reading;
}

}  // namespace gaspipe::netedit
