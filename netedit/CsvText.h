#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "netedit/TableColumns.h"

namespace gaspipe::netedit {

// A cell of the semicolon-separated tables the core reads: trimmed of spaces
// and tabs, always quoted, so any text (a semicolon, a quote, a line break)
// stays one cell, and a decimal comma reads as a number.
void appendCsvCell(std::string& line, std::string_view cell);
std::string_view trimmedCell(std::string_view cell);

// How a table is exported for a spreadsheet. Both read back as the network
// file's CSV tables.
struct CsvFormat {
  char separator;
  bool decimalComma;
  bool byteOrderMark;

  // Semicolons, decimal commas and a UTF-8 byte-order mark: what a
  // spreadsheet set up for Russian opens as numbers and Cyrillic text.
  static constexpr CsvFormat russian() { return {';', true, true}; }
  // Commas and decimal points.
  static constexpr CsvFormat plain() { return {',', false, false}; }
};

// One cell of an exported line, quoted only where it holds the separator, a
// quote or a line break; number holds a figure, written with the format's
// decimal mark.
void appendSpreadsheetCell(std::string& line, std::string_view cell, const CsvFormat& format, bool number);
// Whether an input column holds numbers (length, flows, diameter, places).
bool numberColumn(TableKind kind, int column);
// The table a CSV text holds, by the columns its header names: sections
// where it names "from" and "to", nodes where it names "id"; nothing for a
// text that is not such a table, a network file among them.
std::optional<TableKind> csvTableOf(std::string_view text);

}  // namespace gaspipe::netedit
