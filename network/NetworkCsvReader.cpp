/*
 * Reads the nodes and sections tables from CSV text into NetworkNode and NetworkSection rows.
 * readTable drops a leading byte order mark, picks the separator from the header line, then pulls
 * records from CsvRecords, which splits the text at separators and line ends while honouring
 * quotes. It checks that the header names every required column, then passes each non-empty cell
 * to a per-table read function by column name, and finally checks that every required cell of the
 * row was given. Number cells go through numberInto, which range-checks them; columns the program
 * does not know are stored as JSON string text in the row's extra keys.
 */
#include "network/NetworkCsvReader.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "network/ValueRanges.h"
#include "pipeflow/PlainNumber.h"

namespace gaspipe::network {
namespace {

// readTable skips cells under these headers, so an exported table read back does not store its
// results as extra columns.
constexpr std::array<std::string_view, 6> kSectionResults = {"pipe", "flow", "velocity", "reynolds", "friction", "loss"};
constexpr std::array<std::string_view, 1> kNodeResults = {"pressure"};

// Reads the records of a CSV text one after another.
class CsvRecords {
public:
  // Only a view of the text is kept, so the text must outlive the reader.
  CsvRecords(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

  // The next record's cells; false at the end. line is the record's first
  // line. A line ends at LF, CR LF or a lone CR.
  bool next(std::vector<std::string>& cells, int& line, std::string& problem) {
    // Both outputs are cleared first, so nothing from the previous record carries over.
    cells.clear();
    problem.clear();
    if (m_at >= m_text.size()) return false;
    // The line is taken before reading, because a quoted cell can run over several lines.
    line = m_line;
    std::string cell;
    bool quoted = false;
    bool wasQuoted = false;
    std::size_t quotedEnd = 0;  // the cell's length at its closing quote
    while (m_at < m_text.size()) {
      const char c = m_text[m_at++];
      if (quoted) {
        // Inside quotes a doubled quote yields one literal quote and does not close the cell.
        if (c == '"' && m_at < m_text.size() && m_text[m_at] == '"') {
          cell += '"';
          ++m_at;
        } else if (c == '"') {
          quoted = false;
          // quotedEnd lets finish drop blanks after the closing quote but keep other text there,
          // for example "a" x gives a x.
          quotedEnd = cell.size();
        } else {
          // A line end inside quotes stays in the cell but still counts a line; for CR LF only the
          // LF counts, so it adds one.
          if (c == '\n' || (c == '\r' && (m_at >= m_text.size() || m_text[m_at] != '\n'))) ++m_line;
          cell += c;
        }
      } else if (c == '"' && !wasQuoted && isBlank(cell)) {
        // Blanks before an opening quote are not part of the cell.
        cell.clear();
        // wasQuoted stops a second quote in the same cell from opening again; a quote after other
        // text is kept as a plain character.
        quoted = wasQuoted = true;
      } else if (c == m_separator) {
        // quotedEnd is not reset here because finish reads it only when wasQuoted is set.
        cells.push_back(finish(cell, wasQuoted, quotedEnd));
        wasQuoted = false;
      } else if (c == '\n' || c == '\r') {
        // CR LF is consumed as a single line end.
        if (c == '\r' && m_at < m_text.size() && m_text[m_at] == '\n') ++m_at;
        ++m_line;
        break;
      } else {
        cell += c;
      }
    }
    // An unclosed quote has read to the end of the text; the cells are still returned and the
    // caller checks problem.
    if (quoted) problem = "a quote opened here is not closed";
    // The last cell is always pushed, so a record with n separators gives n+1 cells and an empty
    // line gives one empty cell.
    cells.push_back(finish(cell, wasQuoted, quotedEnd));
    return true;
  }

private:
  static bool isBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }
  // A quoted cell keeps its text as quoted; blanks after the closing quote are dropped.
  static std::string finish(std::string& cell, bool wasQuoted, std::size_t quotedEnd) {
    std::string out;
    if (wasQuoted) {
      // Trace "a " followed by two blanks after the closing quote: cell is four characters,
      // quotedEnd is 2 and the last non-blank is at 0, below quotedEnd, so the result is "a " with
      // its quoted blank.
      const auto last = cell.find_last_not_of(" \t");
      out = cell.substr(0, last == std::string::npos || last < quotedEnd ? quotedEnd : last + 1);
    } else {
      // An unquoted cell loses blanks at both ends.
      out = trimmed(cell);
    }
    // The cell is cleared here, so the caller can reuse the same string for the next cell.
    cell.clear();
    return out;
  }
  static std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
  }

  std::string_view m_text;
  char m_separator;
  std::size_t m_at = 0;
  int m_line = 1;
};

// The separator of the header, the first line with more than blanks: a
// semicolon where it has semicolons and no commas, else a comma.
char separatorOf(std::string_view text) {
  // Blank lines before the header are passed over; if every line is blank, header ends as the last
  // blank piece and a comma is chosen.
  std::string_view header;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    header = text.substr(0, end);
    // Only one byte of a CR LF is removed; the LF then gives an empty line, which is blank and
    // skipped.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (header.find_first_not_of(" \t") != std::string_view::npos) break;
  }
  // "id;demand" gives ';', while "id;name,x" has a comma and gives ','.
  return header.find(';') != std::string_view::npos && header.find(',') == std::string_view::npos ? ';' : ',';
}

// An empty vector counts as blank too.
bool blank(const std::vector<std::string>& cells) {
  for (const auto& cell : cells) {
    if (!cell.empty()) return false;
  }
  return true;
}

// One table read row by row into rows of T through read(column, cell, row),
// which returns an error message, without its place, or nothing.
template <typename T, typename Read>
std::optional<NetworkError> readTable(std::string_view text, std::string_view fileName,
                                      std::initializer_list<std::string_view> required,
                                      std::span<const std::string_view> results, std::vector<T>& rows, Read read) {
  // A UTF-8 byte order mark is removed so it does not become part of the first header name.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const char separator = separatorOf(text);
  CsvRecords records(text, separator);
  std::vector<std::string> header;
  std::vector<std::string> cells;
  std::string problem;
  int line = 0;
  // A record's place: its line, its row among the data rows (-1 for the header), the column.
  auto at = [&](int n, int row = -1, std::string column = {}) {
    MessagePlace place;
    place.file = fileName;
    place.line = n;
    place.row = row;
    place.column = std::move(column);
    return place;
  };
  // rows may already hold entries, so next counts only the rows this call added: it is the new
  // row's index before emplace_back, and next() - 1 is that row's index afterwards.
  const std::size_t before = rows.size();
  auto next = [&rows, before] { return static_cast<int>(rows.size() - before); };  // the next data row
  // Blank records before the header are skipped.
  while (records.next(header, line, problem) && blank(header)) {
  }
  if (header.empty() || blank(header)) return NetworkError{MessageKind::NoHeader, at(0)};
  for (std::string_view name : required) {
    bool found = false;
    for (const auto& column : header) found = found || column == name;
    // The error carries the missing column name and the separator that was used.
    if (!found) return NetworkError{MessageKind::NoColumn, at(line)}.withId(name).withValue(separator == ';' ? ";" : ",");
  }
  while (records.next(cells, line, problem)) {
    if (!problem.empty()) return NetworkError{MessageKind::QuoteNotClosed, at(line, next())};
    if (blank(cells)) continue;
    // A record may have fewer cells than the header; the missing cells are treated as empty.
    if (cells.size() > header.size()) {
      return NetworkError{MessageKind::TooManyCells, at(line, next())}
          .withNumber(static_cast<double>(cells.size()))
          .withNumber(static_cast<double>(header.size()));
    }
    // The row is created first so that read can fill it in place.
    T& row = rows.emplace_back();
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // Empty cells and result columns are skipped, so the row keeps its default value for them.
      if (cells[c].empty() || std::find(results.begin(), results.end(), header[c]) != results.end()) continue;
      // read returns its message without a place; the place (line, row and column) is added here.
      if (auto message = read(header[c], cells[c], row, separator)) {
        message->place = at(line, next() - 1, header[c]);
        return std::move(*message);
      }
    }
    // A required column whose cell is empty, or which lies past the end of a short record, is
    // reported as Missing.
    for (std::string_view name : required) {
      bool present = false;
      for (std::size_t c = 0; c < cells.size(); ++c) present = present || (header[c] == name && !cells[c].empty());
      if (!present) return NetworkError{MessageKind::Missing, at(line, next() - 1, std::string(name))};
    }
  }
  return std::nullopt;
}

// A number cell within the physical range of its column, or why it is not one.
std::optional<NetworkMessage> numberInto(std::string cell, char separator, Quantity quantity, double& out) {
  // In a semicolon table every comma becomes a point, so "1,5" reads as 1.5.
  if (separator == ';') {
    for (char& ch : cell) ch = ch == ',' ? '.' : ch;
  }
  const std::optional<double> value = flow::parsePlainNumber(cell);
  if (!value) return NetworkMessage{MessageKind::NotANumber}.withValue(std::move(cell));
  // out is written only when the number parses and is within range.
  if (auto problem = rangeProblem(quantity, *value)) return problem;
  out = *value;
  return std::nullopt;
}

// A column this program does not read, kept as a JSON text.
std::string extraText(const std::string& cell) {
  // The cell is written as a quoted JSON string; bytes that are not valid UTF-8 are replaced
  // instead of raising an error.
  return nlohmann::json(cell).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::span<const std::string_view> sectionResultColumns() { return kSectionResults; }
std::span<const std::string_view> nodeResultColumns() { return kNodeResults; }

std::optional<NetworkError> readNodesCsv(std::string_view text, std::string_view fileName,
                                         std::vector<NetworkNode>& nodes) {
  // Only id is required for a node; demand, x and y keep their defaults when absent.
  return readTable(text, fileName, {"id"}, kNodeResults, nodes,
                   [](const std::string& column, const std::string& cell, NetworkNode& node,
                      char separator) -> std::optional<NetworkMessage> {
                     if (column == "id") {
                       node.id = cell;
                     } else if (column == "demand") {
                       return numberInto(cell, separator, Quantity::Flow, node.demand);
                     } else if (column == "x" || column == "y") {
                       // x and y are parsed into a local first, so the field is set only when the
                       // number is accepted.
                       double place = 0.0;
                       if (auto message = numberInto(cell, separator, Quantity::Place, place)) return message;
                       (column == "x" ? node.x : node.y) = place;
                     } else {
                       node.extra.add(column, extraText(cell));
                     }
                     return std::nullopt;
                   });
}

std::optional<NetworkError> readSectionsCsv(std::string_view text, std::string_view fileName,
                                            std::vector<NetworkSection>& sections) {
  return readTable(text, fileName, {"id", "from", "to", "length"}, kSectionResults, sections,
                   [](const std::string& column, const std::string& cell, NetworkSection& section,
                      char separator) -> std::optional<NetworkMessage> {
                     if (column == "id") {
                       section.id = cell;
                     } else if (column == "from") {
                       section.from = cell;
                     } else if (column == "to") {
                       section.to = cell;
                     } else if (column == "length") {
                       return numberInto(cell, separator, Quantity::Length, section.length);
                     } else if (column == "path_flow") {
                       return numberInto(cell, separator, Quantity::Flow, section.pathFlow);
                     } else if (column == "diameter") {
                       // Parsing into a local means section.diameter is set only when the number
                       // is accepted.
                       double diameter = 0.0;
                       if (auto message = numberInto(cell, separator, Quantity::Diameter, diameter)) return message;
                       section.diameter = diameter;
                     } else if (column == "material") {
                       // A name that pipeMaterialFromName does not recognise gives MustBeMaterial.
                       const auto material = flow::pipeMaterialFromName(cell);
                       if (!material) return NetworkMessage{MessageKind::MustBeMaterial};
                       section.material = *material;
                     } else {
                       section.extra.add(column, extraText(cell));
                     }
                     return std::nullopt;
                   });
}

}  // namespace gaspipe::network
