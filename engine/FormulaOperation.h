#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace gaspipe::formula {

// Error kinds of an evaluation, as the formula element reports them.
enum ErrorKind : int { NoError = -1, SyntaxError = 0, CalculationError = 1 };

// Every operation of the formula language: the operators, the functions and
// the sign. The reading of the text and the running of a compiled formula
// both compute through these, so that they give the same digits.
enum class Operation : std::uint8_t {
  // two operands
  Add, Subtract, Multiply, Divide, Div, Mod, Power,
  Less, Greater, Equal, LessEqual, GreaterEqual, And, Or, Xor,
  Min, Max, Atan, Log, Round, Frac, Trunc,
  // one operand
  Negate, Cos, Sin, Tg, Ctg, Arccos, Arcsin, Arctg, Arcctg, Ch, Sh, Th, Cth, Arcch, Arcsh, Arcth, Arccth,
  Lg, Ln, Exp, Sqr, Sqrt, Abs, Sign
};

constexpr bool takesOneOperand(Operation op) { return op >= Operation::Negate; }

// An operation that fails answers a value that is not finite: overflow gives
// an infinity, every other calculation error (a division by zero, a domain
// error, an integer out of range) gives this. Every value an operation stores
// is finite, so one test after each operation finds every failure.
inline constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();

inline bool failed(double value) { return !std::isfinite(value); }

// The operations that are cheap enough to be worth computing in line; the
// rest go through applyBinary and applyUnary.
inline double divide(double a, double b) { return b == 0.0 ? kFailed : a / b; }
inline double truth(bool holds) { return holds ? 1.0 : 0.0; }

// The value of op on a and b (operations of two operands) or on a alone.
double applyBinary(Operation op, double a, double b);
double applyUnary(Operation op, double a);

}  // namespace gaspipe::formula
