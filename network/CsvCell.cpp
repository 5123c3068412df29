/*
 * Writes one CSV cell, quoting it only when needed.
 */
#include "network/CsvCell.h"

namespace gaspipe::network {

void appendCsvCell(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    // Inner quotes are doubled, so a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace gaspipe::network
