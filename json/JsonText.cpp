#include "json/JsonText.h"

#include <cmath>
#include <version>

#include <nlohmann/json.hpp>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#else
#include <cstdio>
#endif

namespace gaspipe::json {

namespace {

// Printable ASCII without the two characters JSON escapes: copied as it is.
bool isPlain(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace

void appendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
#if defined(__cpp_lib_to_chars)
  // Defined as printf's %.17g in the C locale, without printf's cost.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17).ptr;
  out.append(text, end);
#else
  // The browser build's library has no floating-point to_chars.
  const int length = std::snprintf(text, sizeof text, "%.17g", value);
  out.append(text, static_cast<std::size_t>(length));
#endif
}

void appendString(std::string& out, std::string_view text) {
  // Most texts are plain numbers and ids; anything else (Cyrillic texts,
  // echoed input with any bytes) goes through the JSON library's serializer.
  if (isPlain(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string stringLiteral(std::string_view text) {
  std::string out;
  appendString(out, text);
  return out;
}

}  // namespace gaspipe::json
