#include "netedit/CsvText.h"

namespace gaspipe::netedit {

std::string_view trimmedCell(std::string_view cell) {
  const auto first = cell.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return cell.substr(first, cell.find_last_not_of(" \t") - first + 1);
}

void appendCsvCell(std::string& line, std::string_view cell) {
  line += '"';
  for (char c : trimmedCell(cell)) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

}  // namespace gaspipe::netedit
