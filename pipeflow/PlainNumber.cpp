#include "pipeflow/PlainNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace gaspipe::flow {

std::optional<double> parsePlainNumber(std::string_view text) {
  if (text.empty() || text.front() == ' ' || text.front() == '+') return std::nullopt;
#if defined(__cpp_lib_to_chars)
  // The usual number, read whole to a finite value, is the value the stream
  // gives (both round correctly) at a hundredth of its cost; the stream
  // judges everything else.
  double quick = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), quick);
  if (error == std::errc() && end == text.data() + text.size() && std::isfinite(quick)) return quick;
#endif
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double value = 0.0;
  in >> value;
  if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string formatPlainNumber(double value) {
  // printf's %g is fast and exact on every platform; a locale's decimal comma
  // is put back to a point. Reading back with strtod only picks the length:
  // under such a locale it may take 17 digits where fewer would do.
  char text[32];
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (digits < 17 && std::strtod(text, nullptr) != value) continue;
    break;
  }
  for (char* c = text; *c != '\0'; ++c) {
    if (*c == ',') *c = '.';
  }
  return text;
}

void appendPlainNumber(std::string& out, double value) { out += formatPlainNumber(value); }

}  // namespace gaspipe::flow
