#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Value.h"

// The program's number texts: its own conversions, its real formatting, step
// rounding and the syntax check of number fields.
namespace gaspipe {

// Optional sign, then digits up to the first non-digit, wrapping in 32 bits.
std::int32_t integerFromText(std::string_view text);
// Digit-by-digit conversion that skips foreign characters ("1,5" is 15).
double decimalFromText(std::string_view text);

Text formatInteger(std::int32_t value);
// 15 significant digits, "." separator, no exponent, no trailing zeros.
Text formatReal(double value);

// step * (the integer nearest to value / step, ties to even), the quotient
// formed in extended precision. None when step is 0 or the quotient does not
// fit a signed 64-bit integer.
std::optional<double> roundToMultiple(double value, double step);
// Step rounding of a result before it is shown: the value read as a real and
// rounded to a multiple of step (a value whose quotient is out of range is
// returned unchanged).
Value roundToStep(const Value& value, double step);

// Number-field syntax (the text is lowered first).
bool isNumberText(std::string_view text);
// Not a number yet, but becomes one when "0" is appended ("", "-", ".", "1e").
bool becomesNumberText(std::string_view text);
// The value a number field with this text gives: none when the text is not a
// number. Blanks inside the exponent are read through ("1e -5" is 1e-5).
std::optional<double> numberFieldValue(std::string_view text);

}  // namespace gaspipe
