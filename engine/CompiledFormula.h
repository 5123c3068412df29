#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/FormulaOperation.h"

namespace gaspipe {

// What one evaluation of a formula gives: the value, or the error kind and
// the position in the text at which the error was found.
struct FormulaOutcome {
  double value = 0.0;               // 0 after a failure
  int errorKind = formula::NoError;  // formula::NoError, SyntaxError or CalculationError
  int position = -1;                // -1 after success
};

// Where a compiled formula gets the values that its text names by argument,
// for callers whose arguments come from elsewhere than a list of numbers
// (the formula element pulls them from its sources).
class FormulaArguments {
public:
  // Plain argument k (1-based) at its first use in an evaluation. A value
  // that is not finite is a calculation error; errorKind, when set, is the
  // kind the evaluation fails with instead.
  virtual double read(int k, int& errorKind) = 0;
  // %k(parameter) and %k[first] or %k[first, second]; a value that is not
  // finite is a calculation error.
  virtual double parametrised(int k, double parameter) = 0;
  virtual double item(int k, double first, bool twoDimensional, double second) = 0;

protected:
  ~FormulaArguments() = default;
};

// A formula text read once into a small program, then evaluated any number
// of times with bound argument values. Every evaluation gives what reading the
// text afresh would give, digit for digit, errors and their positions
// included: errors that the text always has (syntax errors, operations on
// constants that fail) are kept in the program at the place the reading
// would meet them, so that the arguments before them are still read.
//
// Copies share the program; evaluation allocates nothing unless the formula
// nests deeper than any the program uses.
class CompiledFormula {
public:
  // Compiles a Windows-1251 text in which %1 ... %argumentCount may appear.
  // The programs of recent texts are kept per thread and shared, so compiling
  // the same text again costs a look-up.
  static CompiledFormula compile(std::string_view cp1251Text, int argumentCount);
  // The kept program of the text, if it has one; costs no compiling.
  static std::optional<CompiledFormula> kept(std::string_view cp1251Text, int argumentCount);
  // The program of a text that has been asked for on this thread before;
  // none (the text only noted) at its first time, when a caller that
  // evaluates it once is better off reading it. Texts too long to be kept
  // are compiled at once.
  static std::optional<CompiledFormula> compileIfRepeated(std::string_view cp1251Text, int argumentCount);

  // arguments[k - 1] is %k; arguments beyond the span read as 0. %0 is
  // previousResult, a finite number. %k(x) is 0 and %k[...] a calculation
  // error, as for an argument without a source.
  FormulaOutcome evaluate(std::span<const double> arguments, double previousResult = 0.0) const;
  FormulaOutcome evaluate(FormulaArguments& arguments, double previousResult) const;

  int argumentCount() const;
  std::string_view text() const;

  // The instructions and constants; opaque, named here for the table that
  // keeps the programs of recent texts.
  struct Program;

private:
  class Compiler;
  explicit CompiledFormula(std::shared_ptr<const Program> program) : m_program(std::move(program)) {}
  static std::shared_ptr<const Program> build(std::string_view cp1251Text, int argumentCount);
  template <bool kFromSources>
  FormulaOutcome run(std::span<const double> values, FormulaArguments* sources, double previousResult) const;

  std::shared_ptr<const Program> m_program;
};

}  // namespace gaspipe
