#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/CompiledFormula.h"
#include "engine/MessageService.h"
#include "engine/Value.h"

namespace gaspipe {

// The formula element: evaluates a formula text with arguments %1 ... %n on
// each calculate request. A text is compiled once, normally the second time it
// is calculated on the thread, and from then on every element with that text
// runs the compiled program; before that, and always in an element made to
// read its text, the text is read afresh, which gives the same results.
class Formula {
public:
  enum ErrorKind : int {
    NoError = formula::NoError,
    SyntaxError = formula::SyntaxError,
    CalculationError = formula::CalculationError
  };
  // How the element evaluates its text: compiled the second time the text is
  // calculated on the thread (read afresh before that), compiled when it is
  // set, or always read afresh.
  enum class Reading { CompiledWhenRepeated, Compiled, Text };

  using Source = std::function<Value()>;
  // Answers %k(x): the parameter x as a real value.
  using ParametrisedSource = std::function<Value(const Value& parameter)>;

  // formula is Windows-1251.
  Formula(int argumentCount, std::string_view formula, Reading reading = Reading::CompiledWhenRepeated);

  // Argument k (1-based) reads from source; an argument without a source takes
  // the triggering value (once per request) or the null value.
  void setSource(int k, Source source);
  void setParametrisedSource(int k, ParametrisedSource source);

  // Fired with the result as a real value after a successful evaluation.
  std::function<void(const Value&)> onResult;
  // Fired with the error kind after a failed evaluation. When empty, the
  // failure is shown in a "String-Debug" box through the message service.
  std::function<void(int errorKind)> onError;
  void setMessageService(MessageService* service) { m_messages = service; }
  // Told of every evaluation once it has succeeded or failed, before the result
  // or the error is announced; for a record of the steps that ran.
  std::function<void(const Formula&)> onEvaluated;

  void calculate(const Value& trigger = Value());
  // A text value becomes the formula; any other kind is ignored.
  void setFormula(const Value& formula);
  // The result as a real, or the error value while the last evaluation failed.
  Value readResult() const;

  double result() const { return m_result; }
  int errorKind() const { return m_errorKind; }
  // -1 after success (and at creation), the reported position after a failure.
  int position() const { return m_position; }
  int argumentCount() const { return m_argumentCount; }
  // The value plain argument k took in the last evaluation; none when that
  // evaluation did not get to read it.
  std::optional<double> argumentValue(int k) const;
  std::string_view formula() const;  // without the end marker

private:
  class Sources;
  class TextActions;

  struct Argument {
    Source source;
    ParametrisedSource parametrised;
    double cached = 0.0;
    std::uint64_t cachedIn = 0;  // the request whose value cached holds
  };

  int m_argumentCount;
  Reading m_reading;
  // The text: in the compiled program, or until it is compiled (and always
  // when it is read instead) in m_formula, with the end marker (code 1)
  // appended.
  std::optional<CompiledFormula> m_compiled;
  Text m_formula;
  std::vector<Argument> m_arguments;
  std::uint64_t m_request = 0;  // counts the calculate requests
  double m_result = 0.0;
  std::int16_t m_errorKind = NoError;
  // An int rather than a 16-bit counter, so that texts longer than 32766
  // bytes still report true positions.
  int m_position = -1;
  MessageService* m_messages = nullptr;

  void storeFormula(std::string_view formula);
  FormulaOutcome readText(Sources& sources);
  void report(int errorKind, int position);
};

}  // namespace gaspipe
