/*
 * Takes an optional --exact, then the formula and its arguments, and converts each from UTF-8 to
 * CP1251. It builds one Formula with a text source per argument and calculates it once. A failure
 * prints its kind and position with status 1. Otherwise the result is printed either with 17
 * significant digits or in the program's own number format, converted back to UTF-8.
 */
#include "cli/EvalCommand.h"

#include <cstdio>

#include "cli/Usage.h"
#include "engine/Cp1251.h"
#include "engine/NumberText.h"
#include "engine/Formula.h"

namespace gaspipe::cli {

int runEval(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::size_t next = 0;
  bool exact = false;
  if (next < args.size() && args[next] == "--exact") {
    exact = true;
    ++next;
  }
  // usageError writes the message to err and gives the usage exit status.
  if (next >= args.size()) return usageError(err, "eval", "a formula is required");

  const Text formula = toCp1251(args[next++]);
  std::vector<Text> arguments;
  for (; next < args.size(); ++next) arguments.push_back(toCp1251(args[next]));

  Formula element(static_cast<int>(arguments.size()), formula, Formula::Reading::Text);
  // Each argument's source is a text constant: it gives its text whether it is
  // read plainly (%k) or with a parameter (%k(x)), which it ignores.
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    // Formula arguments are numbered from 1, so the first ARG is %1.
    const int index = static_cast<int>(k + 1);
    // The sources capture arguments by reference; it outlives element, which ends with this
    // function.
    element.setSource(index, [&arguments, k] { return Value::text(arguments[k]); });
    element.setParametrisedSource(index, [&arguments, k](const Value&) { return Value::text(arguments[k]); });
  }
  bool failed = false;
  // Only the fact of an error is kept; its kind and position are read back from element.
  element.onError = [&failed](int) { failed = true; };
  element.calculate(Value());

  if (failed) {
    out << (element.errorKind() == Formula::SyntaxError ? "syntax error at " : "calculation error at ")
        << element.position() << '\n';
    return 1;
  }
  if (exact) {
    char buffer[40];
    // 17 significant digits bring any double back unchanged when read, so 0.1 prints as
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", element.result());
    out << buffer << '\n';
  } else {
    out << fromCp1251(formatReal(element.result())) << '\n';
  }
  return 0;
}

}  // namespace gaspipe::cli
