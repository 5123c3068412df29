/*
 * Judges a single typed value by running it through the core's own readers rather than repeating
 * their rules. tableCell builds a one-row CSV table around the cell. number reads a text as the x
 * column of a one-node table. setting first passes the text through number, then puts it into a
 * minimal network JSON. Whichever reader refuses the input, its error becomes the window's
 * message; no error means the value is good.
 */
#include "netedit/CellRules.h"

#include <variant>
#include <vector>

#include "json/JsonStream.h"
#include "netedit/CsvText.h"
#include "netedit/MaterialCell.h"
#include "netedit/WindowMessage.h"
#include "pipeflow/PlainNumber.h"
#include "network/NetworkCsvReader.h"
#include "network/NetworkJsonReader.h"

namespace gaspipe::netedit {
namespace {

// Stand-ins for the other required cells of the one-row table a cell is judged in.
constexpr std::string_view kStandIn[] = {"a", "b", "c", "1"};

}  // namespace

std::optional<std::string> CellRules::tableCell(TableKind kind, int column, std::string_view text) {
  const auto columns = inputColumns(kind);
  std::string header;
  std::string row;
  int standIn = 0;
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    if (c != column && !columns[c].required) continue;
    if (!header.empty()) {
      header += ';';
      row += ';';
    }
    header += columns[c].key;
    if (c != column) {
      appendCsvCell(row, kStandIn[standIn]);
    } else if (kind == TableKind::Sections && c == static_cast<int>(SectionColumn::Material)) {
      // The material goes through materialKeywordOf, so «сталь» and «полиэтилен» reach the reader
      // as the file's keywords.
      appendCsvCell(row, materialKeywordOf(text));
    } else {
      appendCsvCell(row, text);
    }
    ++standIn;
  }
  const std::string csv = header + '\n' + row + '\n';
  std::optional<network::NetworkError> error;
  if (kind == TableKind::Sections) {
    std::vector<network::NetworkSection> sections;
    error = network::readSectionsCsv(csv, "", sections);
  } else {
    std::vector<network::NetworkNode> nodes;
    error = network::readNodesCsv(csv, "", nodes);
  }
  if (!error) return std::nullopt;
  return windowMessageText(*error);
}

std::optional<double> CellRules::number(std::string_view text, std::string* problem) {
  std::string csv = "id;x\n\"n\";";
  appendCsvCell(csv, text);
  std::vector<network::NetworkNode> nodes;
  // A blank text is refused as missing before reading, so an empty cell never yields a number.
  if (trimmedCell(text).empty()) {
    if (problem) *problem = windowMessageText(network::NetworkMessage{network::MessageKind::Missing});
    return std::nullopt;
  }
  if (const auto error = network::readNodesCsv(csv, "", nodes)) {
    if (problem) *problem = windowMessageText(*error);
    return std::nullopt;
  }
  // With a non-blank text and no error, the one record holds the number; for example "2,5" gives
  // 2.5.
  return nodes.at(0).x;
}

std::optional<std::string> CellRules::setting(std::string_view key, std::string_view text) {
  std::string problem;
  const auto value = number(text, &problem);
  // number judges the form, a decimal comma included; the network reader then judges the value as
  // this particular setting.
  if (!value) return problem;
  const bool isPressure = key == "pressure";
  json::Json document = {{"format", "gaspipe-network"},
                         {"version", 1},
                         {"category", 0},
                         {"nodes", json::Json::array()},
                         {"sections", json::Json::array()},
                         {"source", {{"node", "a"}, {"pressure", isPressure ? *value : 1.0}}}};
  if (!isPressure) document[std::string(key)] = *value;
  const auto read = network::readNetworkJson(json::toText(document, flow::appendPlainNumber));
  if (const auto* error = std::get_if<network::NetworkError>(&read)) {
    return windowMessageText(*error);
  }
  return std::nullopt;
}

}  // namespace gaspipe::netedit
