#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "netedit/CsvText.h"

namespace gaspipe::netedit {

// The decimal mark the network window shows every number with: typed
// numbers echoed, results, the summary, and the tables it exports. The
// network file keeps decimal points whatever the window shows.
enum class DecimalMark { Comma, Point };

// A figure the program wrote (with decimal points) in the mark; a pipe
// label's "159×4.5" too.
std::string markedFigure(std::string text, DecimalMark mark);
// A typed number in the mark: a text of digits, a sign, an exponent and one
// decimal mark, either one, has it swapped; any other text stays as typed.
std::string markedInput(std::string_view text, DecimalMark mark);
// A spreadsheet table in the mark: semicolons, decimal commas and a UTF-8
// byte-order mark for the comma; commas and decimal points for the point.
CsvFormat csvFormatOf(DecimalMark mark);

// The mark as the window's settings keep it, "comma" or "point", and back.
std::string_view decimalMarkKey(DecimalMark mark);
std::optional<DecimalMark> decimalMarkOfKey(std::string_view key);

}  // namespace gaspipe::netedit
