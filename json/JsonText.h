#pragma once

#include <string>
#include <string_view>

namespace gaspipe::json {

// Writes a number's JSON text onto out.
using NumberWriter = void (*)(std::string& out, double value);

// A number with 17 significant digits, the digits and form of printf's
// "%.17g" in the C locale on every platform; null for an infinity or NaN,
// which JSON cannot hold.
void appendNumber(std::string& out, double value);

// The JSON string literal of text. Valid UTF-8 is kept as it is, '/' and DEL
// included; '"', '\\' and control characters are escaped; a byte that is not
// part of valid UTF-8 becomes U+FFFD, so the output is valid UTF-8 JSON
// whatever the bytes of the text.
void appendString(std::string& out, std::string_view text);
std::string stringLiteral(std::string_view text);

}  // namespace gaspipe::json
