/*
 * Converts numbers between the program's decimal points and the mark the window is set to. It also
 * maps the mark to its spreadsheet format and to its settings key.
 */
#include "netedit/DecimalMark.h"

#include <algorithm>

namespace gaspipe::netedit {

std::string markedFigure(std::string text, DecimalMark mark) {
  if (mark == DecimalMark::Comma) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string markedInput(std::string_view text, DecimalMark mark) {
  std::string out(text);
  // For example, with Point "1,5" becomes "1.5"; "1.234,5" (two marks) and "abc" stay as typed.
  if (out.find_first_not_of("0123456789+-eE \t.,") != std::string::npos) return out;
  const auto at = out.find_first_of(".,");
  if (at == std::string::npos || out.find_first_of(".,", at + 1) != std::string::npos) return out;
  out[at] = mark == DecimalMark::Comma ? ',' : '.';
  return out;
}

CsvFormat csvFormatOf(DecimalMark mark) { return mark == DecimalMark::Comma ? CsvFormat::russian() : CsvFormat::plain(); }

std::string_view decimalMarkKey(DecimalMark mark) { return mark == DecimalMark::Comma ? "comma" : "point"; }

std::optional<DecimalMark> decimalMarkOfKey(std::string_view key) {
  if (key == "comma") return DecimalMark::Comma;
  if (key == "point") return DecimalMark::Point;
  return std::nullopt;
}

}  // namespace gaspipe::netedit
