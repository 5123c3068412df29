#include "cli/CalcOptions.h"

#include <charconv>

namespace gaspipe::cli {

std::optional<int> parseChoice(const std::string& text, int last) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end || value < 0 || value > last) return std::nullopt;
  return value;
}

std::optional<bool> parseMethod(const std::string& text) {
  if (text == "program") return false;
  if (text == "code") return true;
  return std::nullopt;
}

std::variant<CalcOptions, std::string> parseCalcOptions(const std::vector<std::string>& args) {
  CalcOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    auto choice = [&](std::optional<int>& target, int last) -> std::optional<std::string> {
      const auto text = value();
      if (!text) return "option " + name + " needs a value";
      target = parseChoice(*text, last);
      if (!target) return "option " + name + " takes a number from 0 to " + std::to_string(last) + ", not '" + *text + "'";
      return std::nullopt;
    };
    auto text = [&](std::optional<std::string>& target) -> std::optional<std::string> {
      target = value();
      if (!target) return "option " + name + " needs a value";
      return std::nullopt;
    };

    std::optional<std::string> problem;
    if (name == "--category") problem = choice(options.category, 3);
    else if (name == "--material") problem = choice(options.material, 1);
    else if (name == "--loss") problem = text(options.loss);
    else if (name == "--pressure") problem = text(options.pressure);
    else if (name == "--flow") problem = text(options.flow);
    else if (name == "--density") problem = text(options.density);
    else if (name == "--length") problem = text(options.length);
    else if (name == "--diameter") problem = text(options.diameter);
    else if (name == "--velocity-pressure") problem = text(options.velocityPressure);
    else if (name == "--velocity") options.velocity = true;
    else if (name == "--report") options.report = true;
    else if (name == "--open") options.open = true;
    else if (name == "--json") options.json = true;
    else if (name == "--trail") options.trail = true;
    else if (name == "--catalogue-sizes") options.catalogueSizes = true;
    else if (name == "--method") {
      const auto method = value();
      if (!method) problem = "option --method needs a value";
      else if (const auto code = parseMethod(*method)) options.codeMethod = *code;
      else problem = "option --method takes program or code, not '" + *method + "'";
    }
    else problem = (name.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") + name + "'";
    if (problem) return *problem;
  }
  return options;
}

}  // namespace gaspipe::cli
