#pragma once

#include <string>
#include <string_view>

namespace gaspipe::netedit {

// A cell of the semicolon-separated tables the core reads: trimmed of spaces
// and tabs, always quoted, so any text (a semicolon, a quote, a line break)
// stays one cell, and a decimal comma reads as a number.
void appendCsvCell(std::string& line, std::string_view cell);
std::string_view trimmedCell(std::string_view cell);

}  // namespace gaspipe::netedit
