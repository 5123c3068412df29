/*
 * Evaluates a formula text on each calculate request, either by running a compiled program or by
 * reading the text through FormulaParser with TextActions, which compute values as the grammar is
 * read. Sources fetches argument values from the callbacks set per argument and caches each plain
 * argument in its Argument entry, tagged with the current request number. calculate bumps that
 * number, picks or compiles the program, then stores the result, or the error kind and position,
 * and fires the callbacks. Failures go to onError when it is set, otherwise to a message box.
 */
#include "engine/Formula.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/Cp1251.h"
#include "engine/FormulaParser.h"

namespace gaspipe {

// Pulls the arguments of one calculate request from their sources: a plain
// argument once, at its first use; the triggering value for the first
// argument without a usable source.
class Formula::Sources final : public FormulaArguments {
public:
  Sources(Formula& element, const Value& trigger) : m_element(element), m_trigger(trigger) {}

  // Returns plain argument k (1-based) and caches it for this request. An error value sets
  // errorKind and gives 0, and a non-finite real is returned uncached, so the parser's check
  // reports it as a calculation error.
  GASPIPE_OUTSIDE_RECURSION double read(int k, int& errorKind) override {
    Argument& arg = m_element.m_arguments[static_cast<std::size_t>(k) - 1];
    const Value answer = arg.source ? arg.source() : Value::unconnected();
    double real;
    if (answer.isReal()) {
      real = answer.realPayload();  // the usual answer: neither an error value nor a conversion
    } else {
      const Value* value = &answer;
      if (answer.isUnconnected()) {
        static const Value kNull;
        // m_triggerUsed lives in this Sources object, one per calculate call, so the first
        // unconnected read in a request gets the trigger and every later one gets the null value.
        value = m_triggerUsed ? &kNull : &m_trigger;
        m_triggerUsed = true;
      }
      if (value->isMathError()) {
        errorKind = value->mathErrorKind() == SyntaxError ? SyntaxError : CalculationError;
        return 0.0;
      }
      real = value->toReal();
    }
    if (!std::isfinite(real)) return real;
    arg.cached = real;
    arg.cachedIn = m_element.m_request;
    return real;
  }

  GASPIPE_OUTSIDE_RECURSION double parametrised(int k, double parameter) override {
    const Argument& arg = m_element.m_arguments[static_cast<std::size_t>(k) - 1];
    // A %k(x) without a parametrised source is 0; a null answer fails the evaluation and an
    // unconnected one counts as 0.
    if (!arg.parametrised) return 0.0;
    const Value answer = arg.parametrised(Value::real(parameter));
    if (answer.isNull()) return formula::kFailed;
    return answer.isUnconnected() ? 0.0 : answer.toReal();
  }

  GASPIPE_OUTSIDE_RECURSION double item(int k, double first, bool twoDimensional, double second) override {
    const Argument& arg = m_element.m_arguments[static_cast<std::size_t>(k) - 1];
    const Value provided = arg.source ? arg.source() : Value();
    // Anything but a collection with a handle fails the item; the indices are the reals converted
    // by Value's toInt, and a missing item fails too.
    if (provided.kind() != DataKind::Collection || !provided.collectionHandle()) return formula::kFailed;
    const IndexedCollection& items = *provided.collectionHandle();
    const std::optional<Value> item = twoDimensional
                                          ? items.item(Value::real(first).toInt(), Value::real(second).toInt())
                                          : items.item(Value::real(first).toInt());
    return item ? item->toReal() : formula::kFailed;
  }

private:
  Formula& m_element;
  const Value& m_trigger;
  bool m_triggerUsed = false;
};

// The actions of the formula grammar that compute as the text is read.
class Formula::TextActions {
public:
  using Value = double;

  TextActions(Formula& element, Sources& sources) : m_element(element), m_sources(sources) {}

  double none() { return 0.0; }
  double constant(double value) { return value; }
  double previousResult() { return m_element.m_result; }
  double argument(int k, int, int& errorKind) {
    const Argument& arg = m_element.m_arguments[static_cast<std::size_t>(k) - 1];
    // A plain argument already read in this request comes from the cache, so its source is called
    // once per request however often %k appears.
    if (arg.cachedIn == m_element.m_request) return arg.cached;
    return m_sources.read(k, errorKind);
  }
  double parametrised(int k, double parameter, int) { return m_sources.parametrised(k, parameter); }
  double item(int k, double first, bool twoDimensional, double second, int) {
    return m_sources.item(k, first, twoDimensional, second);
  }
  double binary(formula::Operation op, double a, double b, int) {
    switch (op) {
      case formula::Operation::Add: return a + b;
      case formula::Operation::Subtract: return a - b;
      case formula::Operation::Multiply: return a * b;
      case formula::Operation::Divide: return formula::divide(a, b);
      default: return formula::applyBinary(op, a, b);
    }
  }
  double unary(formula::Operation op, double a, int) {
    return op == formula::Operation::Negate ? -a : formula::applyUnary(op, a);
  }
  bool failed(double value) const { return formula::failed(value); }
  void fail(int, int) {}

private:
  Formula& m_element;
  Sources& m_sources;
};

// A negative argument count is taken as zero, so m_arguments is never sized from a negative value.
Formula::Formula(int argumentCount, std::string_view formula, Reading reading)
    : m_argumentCount(argumentCount < 0 ? 0 : argumentCount),
      m_reading(reading),
      m_arguments(static_cast<std::size_t>(m_argumentCount)) {
  storeFormula(formula);
}

// When compiled as repeated, a text compiled before is taken with its program
// at once; another is read at its first calculation and compiled at its next
// one (in this element or in any other on the thread), so that a text
// calculated once, as in a command-line call, costs no compiling, and one
// replaced before it is ever calculated costs nothing.
void Formula::storeFormula(std::string_view formula) {
  // Dropped first so that a new text never runs the previous text's program.
  m_compiled.reset();
  if (m_reading == Reading::Compiled) {
    m_compiled = CompiledFormula::compile(formula, m_argumentCount);
    m_formula.clear();
    return;
  }
  if (m_reading == Reading::CompiledWhenRepeated) {
    m_compiled = CompiledFormula::kept(formula, m_argumentCount);
    if (m_compiled) {
      m_formula.clear();
      return;
    }
  }
  m_formula.reserve(formula.size() + 1);
  m_formula.assign(formula);
  // The scanner stops at the end marker, so the text is stored with it and formula() strips it
  // again.
  m_formula += formula::kEndMarker;
}

void Formula::setSource(int k, Source source) {
  if (k >= 1 && k <= m_argumentCount) m_arguments[static_cast<std::size_t>(k) - 1].source = std::move(source);
}

void Formula::setParametrisedSource(int k, ParametrisedSource source) {
  if (k >= 1 && k <= m_argumentCount) m_arguments[static_cast<std::size_t>(k) - 1].parametrised = std::move(source);
}

void Formula::calculate(const Value& trigger) {
  ++m_request;  // empties the argument cache
  // m_position is -1 only after a success or at creation, so %0 gives the previous result only
  // after a successful evaluation; after a failure it reads 0.
  if (m_position >= 0) m_result = 0.0;
  m_position = 1;
  m_errorKind = NoError;

  // A text already read before on the thread gets compiled here; until then it keeps being read
  // from m_formula.
  if (m_reading == Reading::CompiledWhenRepeated && !m_compiled) {
    m_compiled = CompiledFormula::compileIfRepeated(formula(), m_argumentCount);
    if (m_compiled) m_formula.clear();
  }
  Sources sources(*this, trigger);
  const FormulaOutcome outcome = m_compiled ? m_compiled->evaluate(sources, m_result) : readText(sources);
  if (outcome.errorKind == NoError) {
    m_result = outcome.value;
    m_position = -1;
    // onEvaluated fires before the result or error is announced, with m_result, m_errorKind and
    // m_position already set.
    if (onEvaluated) onEvaluated(*this);
    if (onResult) onResult(Value::real(m_result));
    return;
  }
  m_errorKind = static_cast<std::int16_t>(outcome.errorKind);
  m_position = outcome.position;
  if (onEvaluated) onEvaluated(*this);
  report(m_errorKind, m_position);
}

FormulaOutcome Formula::readText(Sources& sources) {
  TextActions actions(*this, sources);
  formula::FormulaParser<TextActions> parser(m_formula.data(), m_argumentCount, actions);
  double value = 0.0;
  if (parser.run(value)) return {value, NoError, -1};
  return {0.0, parser.errorKind(), parser.position()};
}

void Formula::report(int errorKind, int position) {
  // An onError callback replaces the message box, and without a message service the failure is
  // dropped. For example, a calculation error at byte 7 shows the calculation message followed by
  // 7.
  if (onError) {
    onError(errorKind);
    return;
  }
  if (!m_messages) return;
  Text text = toCp1251(errorKind == SyntaxError ? "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции "
                                                : "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ");
  text += std::to_string(position);
  m_messages->show(text, "String-Debug", MessageIcon::None);
}

void Formula::setFormula(const Value& formula) {
  if (formula.isText()) storeFormula(formula.textPayload());
}

Value Formula::readResult() const {
  if (m_errorKind == SyntaxError || m_errorKind == CalculationError) return Value::mathError(m_errorKind);
  return Value::real(m_result);
}

std::optional<double> Formula::argumentValue(int k) const {
  if (k < 1 || k > m_argumentCount) return std::nullopt;
  const Argument& argument = m_arguments[static_cast<std::size_t>(k) - 1];
  // cachedIn starts at 0, so before the first request (m_request 0) every argument would look
  // cached; this check rules that out.
  if (m_request == 0 || argument.cachedIn != m_request) return std::nullopt;
  return argument.cached;
}

std::string_view Formula::formula() const {
  if (m_compiled) return m_compiled->text();
  return std::string_view(m_formula).substr(0, m_formula.size() - 1);
}

}  // namespace gaspipe
