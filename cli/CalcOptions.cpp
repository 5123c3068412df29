/*
 * Parses `calc` arguments into CalcOptions by looking each flag up in the option table. It also
 * holds the number and method readers that batch rows use as well.
 */
#include "cli/CalcOptions.h"

#include <charconv>

#include "cli/CalcOptionTable.h"

namespace gaspipe::cli {

std::optional<int> parseChoice(const std::string& text, int last) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars accepts no leading blanks or plus sign, and the whole text must be consumed. With
  // last 3, "3" gives 3, while "4", "2x" and "" give none.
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
  // A flag may be repeated; the later value overwrites the earlier one.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    const CalcOption* option = optionOfFlag(name);
    if (option == nullptr) {
      // A name that starts with '-' is reported as an unknown option, and anything else as a stray
      // argument.
      return (name.rfind('-', 0) == 0 ? "unknown option '" : "unexpected argument '") + name + "'";
    }
    // Switches take no value and only ever turn their member on.
    if (option->kind == CalcOption::Kind::Switch) {
      options.*option->on = true;
      continue;
    }
    // A value-taking flag given last, with nothing after it, is a usage error.
    if (i + 1 >= args.size()) return "option " + name + " needs a value";
    const std::string& value = args[++i];
    switch (option->kind) {
      case CalcOption::Kind::Choice:
        // The member is assigned before it is checked, but on failure the whole options object is
        // dropped in favour of the message.
        options.*option->choice = parseChoice(value, option->last);
        if (!(options.*option->choice)) {
          return "option " + name + " takes a number from 0 to " + std::to_string(option->last) + ", not '" + value + "'";
        }
        break;
      case CalcOption::Kind::Text: options.*option->text = value; break;
      case CalcOption::Kind::Method:
        if (const auto code = parseMethod(value)) options.*option->on = *code;
        else return "option " + name + " takes program or code, not '" + value + "'";
        break;
      case CalcOption::Kind::Switch: break;
    }
  }
  return options;
}

}  // namespace gaspipe::cli
