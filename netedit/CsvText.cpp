/*
 * Writes and recognises the text of CSV tables. It trims cells and quotes them, either for the
 * core's semicolon tables or for spreadsheet export. It also tells number columns apart and, from
 * a header alone, whether a text holds the sections or the nodes table.
 */
#include "netedit/CsvText.h"

#include <algorithm>

namespace gaspipe::netedit {

// Only spaces and tabs count as blank; "  ab \t" gives "ab", and an all-blank cell gives an empty
// view.
std::string_view trimmedCell(std::string_view cell) {
  const auto first = cell.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(" \t") - first + 1);
}

void appendCsvCell(std::string& line, std::string_view cell) {
  line += '"';
  for (char c : trimmedCell(cell)) {
    // A quote is doubled, so a"b is written as "a""b".
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

void appendSpreadsheetCell(std::string& line, std::string_view cell, const CsvFormat& format, bool number) {
  std::string text(trimmedCell(cell));
  if (number) {
    // The other mark is swapped into this format's one: with a decimal comma "1.5" becomes "1,5",
    // otherwise "1,5" becomes "1.5".
    const char from = format.decimalComma ? '.' : ',';
    std::replace(text.begin(), text.end(), from, format.decimalComma ? ',' : '.');
  }
  // The closing '\0' only ends the set for find_first_of; it is not itself searched for.
  const char special[] = {format.separator, '"', '\r', '\n', '\0'};
  if (text.find_first_of(special) == std::string::npos) {
    line += text;
    return;
  }
  line += '"';
  for (char c : text) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

bool numberColumn(TableKind kind, int column) {
  const std::string_view key = inputColumns(kind)[static_cast<std::size_t>(column)].key;
  // Any column but these four is taken as numeric.
  return key != "id" && key != "from" && key != "to" && key != "material";
}

std::optional<TableKind> csvTableOf(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const auto start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || text[start] == '{' || text[start] == '[') return std::nullopt;
  // Only the first non-blank line is read as the header. Names are split at commas or at
  // semicolons, so either separator is recognised.
  std::string_view header = text.substr(start, text.find('\n', start) - start);
  bool id = false, from = false, to = false;
  while (!header.empty()) {
    const auto end = header.find_first_of(",;");
    std::string_view name = trimmedCell(header.substr(0, end));
    if (!name.empty() && name.back() == '\r') name = trimmedCell(name.substr(0, name.size() - 1));
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    id = id || name == "id";
    from = from || name == "from";
    to = to || name == "to";
    header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
  }
  // Sections are tested first, since a sections header may name "id" as well.
  if (from && to) return TableKind::Sections;
  if (id) return TableKind::Nodes;
  return std::nullopt;
}

}  // namespace gaspipe::netedit
