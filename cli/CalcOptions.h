#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace gaspipe::cli {

// What one `calc` run (or one batch row) asks for. Texts are UTF-8 as given.
struct CalcOptions {
  std::optional<int> category;
  std::optional<int> material;
  std::optional<std::string> loss;
  std::optional<std::string> pressure;
  std::optional<std::string> flow;
  std::optional<std::string> density;
  std::optional<std::string> length;
  bool velocity = false;
  std::optional<std::string> diameter;
  std::optional<std::string> velocityPressure;
  bool report = false;
  bool open = false;
  bool json = false;
  // The friction rules of СП 42-101-2003 instead of the program's own.
  bool codeMethod = false;
  // Record every step: in the JSON and the readable output, and in the report.
  bool trail = false;
  // Pipes from the catalogue by their inner diameter instead of the standard series.
  bool catalogueSizes = false;

  bool velocityPageCalculates() const { return velocity || diameter.has_value(); }
  bool operator==(const CalcOptions&) const = default;
};

// Parses `calc` arguments; a usage problem comes back as its message.
std::variant<CalcOptions, std::string> parseCalcOptions(const std::vector<std::string>& args);

// Reads a category (0-3) or material (0-1) number; none unless the whole text
// is such a number.
std::optional<int> parseChoice(const std::string& text, int last);

// Reads a method, "program" or "code": true for the code; none for anything else.
std::optional<bool> parseMethod(const std::string& text);

}  // namespace gaspipe::cli
