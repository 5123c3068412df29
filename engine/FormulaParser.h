#pragma once

#include "engine/FormulaOperation.h"
#include "engine/FormulaScanner.h"

namespace gaspipe::formula {

// Brackets of all kinds ("(" of a group or a call, "%k(", "%k[") nest at most
// this deep; the bracket that would go one deeper is a syntax error at its
// position. Far above what a person writes, and small enough that a deep
// text fails instead of overflowing the stack: 1000 levels fit in 1 MiB of
// stack with room to spare, also in a debug build with the address sanitizer.
inline constexpr int kMaxNesting = 1000;

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kE = 2.718281828459045;

// One left-to-right pass over a stored formula text by the grammar of the
// formula language. What each rule does with its operands is the business of
// Actions: computing the value at once (the formula element reading its text)
// or writing down the operation for later (the compiler). Either way the
// actions are called in the same order and at the same scan positions, so a
// compiled formula fails where and as the text does.
//
// Actions has a type Value and these members, each given the scan position at
// which the operation takes place:
//   Value none();                          a value for a rule that failed
//   Value constant(double);
//   Value previousResult();                %0
//   Value argument(int k, int position, int& errorKind);
//   Value parametrised(int k, Value parameter, int position);
//   Value item(int k, Value first, bool twoDimensional, Value second, int position);
//   Value binary(Operation, Value, Value, int position);
//   Value unary(Operation, Value, int position);
//   bool failed(const Value&);             the operation was a calculation error
//   void fail(int kind, int position);     told of the failure once
//
// A failure replaces the current token by Failed, which no rule accepts, so
// every level returns at once without scanning further (the scanner is only
// ever advanced past a token that a rule has just accepted), and the scan
// index gives the reported position. Values computed after a failure are
// thrown away. Each bracket recurses into <comparison>, so the brackets may
// nest at most kMaxNesting deep.
template <class Actions>
class FormulaParser {
public:
  using Value = typename Actions::Value;

  // text ends with the end marker.
  FormulaParser(const char* text, int argumentCount, Actions& actions)
      : m_scan(text), m_argumentCount(argumentCount), m_act(actions) {}

  // Reads the whole text; false if it failed.
  bool run(Value& value) {
    m_scan.next();
    value = comparison();
    if (m_scan.hasFailed()) return false;
    if (m_scan.token() != Token::End) {
      syntaxError();
      return false;
    }
    return true;
  }
  int errorKind() const { return m_errorKind; }
  // The number of bytes the scanner consumed, i.e. the 1-based index of the
  // last of them.
  int position() const { return m_scan.index(); }

private:
  FormulaScanner m_scan;
  int m_argumentCount;
  Actions& m_act;
  int m_errorKind = NoError;
  int m_depth = 0;  // brackets open around the current token

  Token token() const { return m_scan.token(); }
  GASPIPE_INLINE void next() { m_scan.next(); }

  Value fail(int kind) {
    if (!m_scan.hasFailed()) {
      m_scan.fail();
      m_errorKind = kind;
      m_act.fail(kind, position());
    }
    return m_act.none();
  }
  Value syntaxError() { return fail(SyntaxError); }
  Value checked(Value value) { return m_act.failed(value) ? fail(CalculationError) : value; }
  Value binary(Operation op, Value a, Value b) { return checked(m_act.binary(op, a, b, position())); }

  // Goes one bracket deeper past the opening bracket that is the current
  // token, or fails at it beyond kMaxNesting. The caller closes the level
  // (--m_depth) once the bracketed expressions are parsed.
  GASPIPE_INLINE bool openBracket() {
    if (m_depth == kMaxNesting) {
      syntaxError();
      return false;
    }
    ++m_depth;
    next();
    return true;
  }

  // <comparison> = <additive> {("<" | ">" | "=" | "<=" | ">=") <additive>}
  Value comparison() {
    Value left = additive();
    while (isRelation(token())) {
      const Token relation = token();
      next();
      const Value right = additive();
      const Operation op = relation == Token::Less      ? Operation::Less
                           : relation == Token::Greater ? Operation::Greater
                           : relation == Token::Equal   ? Operation::Equal
                           : relation == Token::LessEqual ? Operation::LessEqual
                                                          : Operation::GreaterEqual;
      left = binary(op, left, right);
    }
    return left;
  }

  // <additive> = <multiplicative> {("+" | "-") <multiplicative>}
  GASPIPE_INLINE Value additive() {
    Value left = multiplicative();
    while (token() == Token::Plus || token() == Token::Minus) {
      const Operation op = token() == Token::Plus ? Operation::Add : Operation::Subtract;
      next();
      const Value right = multiplicative();
      left = binary(op, left, right);
    }
    return left;
  }

  // <multiplicative> = <power> {("*" | "/" | "div" | "mod") <power>}
  GASPIPE_INLINE Value multiplicative() {
    Value left = power();
    for (;;) {
      Operation op;
      switch (token()) {
        case Token::Times: op = Operation::Multiply; break;
        case Token::Divide: op = Operation::Divide; break;
        case Token::Div: op = Operation::Div; break;
        case Token::Mod: op = Operation::Mod; break;
        default: return left;
      }
      next();
      const Value right = power();
      left = binary(op, left, right);
    }
  }

  // <power> = <signed> {"^" <signed>}
  GASPIPE_INLINE Value power() {
    Value left = signedOperand();
    while (token() == Token::Power) {
      next();
      const Value right = signedOperand();
      left = binary(Operation::Power, left, right);
    }
    return left;
  }

  // <signed> = ["+" | "-"] <logical>
  GASPIPE_INLINE Value signedOperand() {
    if (token() == Token::Plus || token() == Token::Minus) {
      const bool minus = token() == Token::Minus;
      next();
      const Value value = logical();
      return minus ? m_act.unary(Operation::Negate, value, position()) : value;
    }
    return logical();
  }

  // <logical> = <primary> {("and" | "or" | "xor") <primary>}
  GASPIPE_INLINE Value logical() {
    Value left = primary();
    while (token() == Token::And || token() == Token::Or || token() == Token::Xor) {
      const Operation op = token() == Token::And ? Operation::And : token() == Token::Or ? Operation::Or : Operation::Xor;
      next();
      const Value right = primary();
      left = binary(op, left, right);
    }
    return left;
  }

  // <primary> = number | "pi" | "e" | <argument> | "(" <comparison> ")" | <call>
  GASPIPE_INLINE Value primary() {
    switch (token()) {
      case Token::Number: {
        const double value = m_scan.number();
        if (failed(value)) return fail(CalculationError);  // a literal beyond the double range
        next();
        return m_act.constant(value);
      }
      case Token::Hex: {
        const double value = m_scan.number();
        next();
        return m_act.constant(value);
      }
      case Token::Percent:
        return argument();
      case Token::Open: {
        if (!openBracket()) return m_act.none();
        const Value value = comparison();
        --m_depth;
        if (token() != Token::Close) return syntaxError();
        next();
        return value;
      }
      case Token::Pi:
        next();
        return m_act.constant(kPi);
      case Token::E:
        next();
        return m_act.constant(kE);
      case Token::Function:
        return call(m_scan.name());
      default:
        return syntaxError();
    }
  }

  // <argument> = "%" k ["(" <comparison> ")" | "[" <comparison> ["," <comparison>] "]"]
  Value argument() {
    next();
    if (token() != Token::Number || !m_scan.isInteger()) return syntaxError();
    const double k = m_scan.number();
    if (k > m_argumentCount) return syntaxError();
    if (k == 0.0) {
      next();
      return m_act.previousResult();
    }
    const int index = static_cast<int>(k);
    next();
    if (token() == Token::Open) return parametrisedArgument(index);
    if (token() == Token::OpenBracket) return collectionItem(index);
    int kind = NoError;
    const Value value = m_act.argument(index, position(), kind);
    return kind == NoError ? checked(value) : fail(kind);
  }

  Value parametrisedArgument(int k) {
    if (!openBracket()) return m_act.none();
    const Value parameter = comparison();
    --m_depth;
    if (token() != Token::Close) return syntaxError();
    const Value value = checked(m_act.parametrised(k, parameter, position()));
    if (m_scan.hasFailed()) return value;  // the ")" stays unread
    next();
    return value;
  }

  Value collectionItem(int k) {
    if (!openBracket()) return m_act.none();
    const Value first = comparison();
    bool twoDimensional = false;
    Value second = m_act.none();
    if (token() == Token::Comma) {
      twoDimensional = true;
      next();
      second = comparison();
    }
    --m_depth;
    if (token() != Token::CloseBracket) return syntaxError();
    const Value value = checked(m_act.item(k, first, twoDimensional, second, position()));
    if (m_scan.hasFailed()) return value;  // the "]" stays unread
    next();
    return value;
  }

  // <call> = name "(" <comparison> {"," <comparison>} ")"; the function's
  // value is computed while its ")" is the current token.
  Value call(const KnownName& f) {
    next();
    if (token() != Token::Open) return syntaxError();
    if (!openBracket()) return m_act.none();
    const Value x = comparison();
    Value value = x;
    switch (f.arity) {
      case Arity::One:
        if (token() != Token::Close) return syntaxError();
        value = checked(m_act.unary(f.operation, x, position()));
        break;
      case Arity::Two: {
        if (token() != Token::Comma) return syntaxError();
        next();
        const Value y = comparison();
        if (token() != Token::Close) return syntaxError();
        value = binary(f.operation, x, y);
        break;
      }
      case Arity::OneOrTwo: {
        Value step = m_act.constant(1.0);
        if (token() == Token::Comma) {
          next();
          step = comparison();
        }
        if (token() != Token::Close) return syntaxError();
        value = binary(f.operation, x, step);
        break;
      }
      default:  // one or more
        while (token() == Token::Comma) {
          next();
          const Value y = comparison();
          value = binary(f.operation, value, y);
        }
        if (token() != Token::Close) return syntaxError();
        break;
    }
    --m_depth;
    if (m_scan.hasFailed()) return value;  // the function itself failed: its ")" stays unread
    next();
    return value;
  }
};

}  // namespace gaspipe::formula
