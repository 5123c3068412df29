#include "cli/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace gaspipe::cli {

namespace {

// Printable ASCII without the two characters JSON escapes: copied as it is.
bool isPlain(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  // The values are mostly plain numbers; anything else (Cyrillic texts, echoed
  // input cells with any bytes) goes through the JSON library's serializer.
  if (isPlain(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string jsonString(std::string_view text) {
  std::string out;
  appendJsonString(out, text);
  return out;
}

}  // namespace gaspipe::cli
